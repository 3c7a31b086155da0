// Discrete distribution from a probability vector: the C function, which
// scans the vector on every call, and the C++ layer's table for many draws
// from one vector.
#include <boost/random/discrete_distribution.hpp>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "peers.h"
#include "variates.h"
#include "variates/discrete_batch.hpp"

namespace suite {
namespace {

// One draw from a table built once, against the peers' tables built once,
// all on rand().
void kept_table_row(int K)
{
    const std::vector<double> probs(K, 1.0 / K);
    Row row("variates::discrete_table::draw",
            "K=" + std::to_string(K) + ", equal probabilities, table kept");
    row.run(kOurs, [=] {
        return [table = variates::discrete_table(probs.data(), K)] { return table.draw(); };
    });
    row.run(kGsl, [=] {
        return [r = gsl_on_rand(),
                table = std::shared_ptr<gsl_ran_discrete_t>(
                    gsl_ran_discrete_preproc(K, probs.data()), gsl_ran_discrete_free)] {
            return gsl_ran_discrete(r, table.get());
        };
    });
    std_peer(row, std::discrete_distribution<int>(probs.begin(), probs.end()));
    boost_peer(row, boost::random::discrete_distribution<int>(probs.begin(), probs.end()));
}

// Weights of N particles: exponential, normalised.
std::vector<double> particle_weights(int N)
{
    std::mt19937_64 engine(1);
    std::exponential_distribution<double> exponential;
    std::vector<double> weights(N);
    double total = 0.0;
    for (double &w : weights)
        total += w = exponential(engine);
    for (double &w : weights)
        w /= total;
    return weights;
}

// One call: the table built from the vector, then n draws into out; the
// peers build theirs and draw as many.
void batch_row(const std::string &label, const std::vector<double> &probs, std::size_t n)
{
    const int K = static_cast<int>(probs.size());
    Row row("variates::discrete_table::fill", label);
    row.run(kOurs, [=] {
        return [=, out = std::vector<int>(n)]() mutable {
            const variates::discrete_table table(probs.data(), K);
            table.fill(out.data(), n);
            return out[n - 1];
        };
    });
    gsl_peer(row, [=, out = std::vector<std::size_t>(n)](gsl_rng *r) mutable {
        gsl_ran_discrete_t *table = gsl_ran_discrete_preproc(K, probs.data());
        for (std::size_t &k : out)
            k = gsl_ran_discrete(r, table);
        gsl_ran_discrete_free(table);
        return out[n - 1];
    });
    std_draw_peer(row, [=, out = std::vector<int>(n)](auto &engine) mutable {
        std::discrete_distribution<int> dist(probs.begin(), probs.end());
        for (int &k : out)
            k = dist(engine);
        return out[n - 1];
    });
    row.run(kBoost, [=] {
        return [=, out = std::vector<int>(n), e = RandEngine{}]() mutable {
            boost::random::discrete_distribution<int> dist(probs.begin(), probs.end());
            for (int &k : out)
                k = dist(e);
            return out[n - 1];
        };
    });
}

void table_rows()
{
    for (int K : {10, 1000})
        kept_table_row(K);
    batch_row("K=10, equal probabilities, 10^6 draws", std::vector<double>(10, 0.1), 1000000);
    batch_row("K=1000, equal probabilities, 10^6 draws", std::vector<double>(1000, 1e-3), 1000000);
    // A particle filter's resampling step: N particles drawn from N weights,
    // which by the C function would take N scans of N.
    batch_row("resampling: N=10^5 weights, N draws", particle_weights(100000), 100000);
}

}  // namespace

void define()
{
    table_rows();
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
