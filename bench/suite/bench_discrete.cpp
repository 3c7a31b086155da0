// Discrete distribution from a probability vector.
#include <boost/random/discrete_distribution.hpp>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

void define()
{
    for (int K : {2, 5, 10, 30, 100, 300, 1000}) {
        const std::vector<double> probs(K, 1.0 / K);
        for (const char *fn : {"simul_discrete_distr", "discreterng"}) {
            const bool simul = fn[0] == 's';
            if (!simul && K != 10)
                continue;
            Row row(fn, "K=" + std::to_string(K) + ", equal probabilities");
            row.series("discrete draw: K", K).steps("scan", (K - 1) / 2.0);
            if (simul)
                row.run(kOurs, [=] {
                    return [=] {
                        int k;
                        simul_discrete_distr(&k, probs.data(), K);
                        return k;
                    };
                });
            else
                row.run(kOurs, [=] { return [=] { return discreterng(probs.data(), K); }; });
            if (!simul)
                continue;
            // Like for like: one vector, one draw, nothing kept between calls.
            gsl_peer(row, [=](gsl_rng *r) {
                gsl_ran_discrete_t *table = gsl_ran_discrete_preproc(K, probs.data());
                const size_t k = gsl_ran_discrete(r, table);
                gsl_ran_discrete_free(table);
                return k;
            });
            std_draw_peer(row, [=](auto &engine) {
                std::discrete_distribution<int> dist(probs.begin(), probs.end());
                return dist(engine);
            });
            row.run(kBoost, [=] {
                return [=, e = RandEngine{}]() mutable {
                    boost::random::discrete_distribution<int> dist(probs.begin(), probs.end());
                    return dist(e);
                };
            });
            row.run(kBoostNative, [=] {
                return [=, e = boost::random::mt19937{}]() mutable {
                    boost::random::discrete_distribution<int> dist(probs.begin(), probs.end());
                    return dist(e);
                };
            });
            // For context: the peers' tables built once and kept, which the
            // library's interface (a bare vector per call) rules out.
            row.run("gsl.table", [=] {
                return [r = gsl_on_rand(),
                        table = std::shared_ptr<gsl_ran_discrete_t>(
                            gsl_ran_discrete_preproc(K, probs.data()), gsl_ran_discrete_free)] {
                    return gsl_ran_discrete(r, table.get());
                };
            });
            row.run("std.table", [=] {
                return [d = std::discrete_distribution<int>(probs.begin(), probs.end()),
                        e = RandEngine{}]() mutable { return d(e); };
            });
            row.run("boost.table", [=] {
                return [d = boost::random::discrete_distribution<int>(probs.begin(), probs.end()),
                        e = RandEngine{}]() mutable { return d(e); };
            });
            for (const char *kept : {"gsl.table", "std.table", "boost.table"})
                row.context(kept, "table built once and kept across calls, on rand()");
        }
    }
}

}  // namespace suite
