// Poisson: inversion below mean 5, multiplication up to about 708, and the
// method beyond; each mean repeated on every call (the peers' objects made
// once and kept, as the library keeps its set-up), and some changing on
// every call.
#include <boost/random/poisson_distribution.hpp>
#include <cmath>
#include <string>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {
namespace {

void poisson_peers(Row &row, double mean)
{
    gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_poisson(r, mean); });
    std_peer(row, std::poisson_distribution<int>(mean));
    boost_peer(row, boost::random::poisson_distribution<int>(mean));
}

// The halvings of the search over the running sums kept for a mean below
// 5: they reach as far as the largest uniform needs, the count where the sum
// passes 1 - 2^-31.
double search_halvings(double mean)
{
    double probability = std::exp(-mean), running_sum = probability;
    int k = 0;
    while (running_sum < 1.0 - std::ldexp(1.0, -31)) {
        ++k;
        probability = probability * mean / k;
        running_sum += probability;
    }
    return std::ceil(std::log2(k + 1.0));
}

const char *method_of(double mean)
{
    return mean < 5.0 ? "inversion" : mean <= 708.0 ? "multiplication" : "large mean";
}

// The mean and the double just below it, in turn: nothing computed for one
// call serves the next (the peers' objects made afresh).
void poisson_changing_row(double mean)
{
    const double other = std::nextafter(mean, 0.0);
    Row row("simul_poisson", labelled("mean=%g, %s, changing on every call", mean, method_of(mean)));
    if (mean < 5.0)
        row.steps("poisson", mean);
    row.run(kOurs, [=] {
        return [=, flip = false]() mutable {
            flip = !flip;
            int k;
            simul_poisson(&k, flip ? mean : other);
            return k;
        };
    });
    gsl_peer(row, [=, flip = false](gsl_rng *r) mutable {
        flip = !flip;
        return gsl_ran_poisson(r, flip ? mean : other);
    });
    std_afresh(row, [=, flip = false]() mutable {
        flip = !flip;
        return std::poisson_distribution<int>(flip ? mean : other);
    });
    boost_afresh(row, [=, flip = false]() mutable {
        flip = !flip;
        return boost::random::poisson_distribution<int>(flip ? mean : other);
    });
}

}  // namespace

void define()
{
    for (double mean :
         {0.5, 2.0, 4.9, 5.0, 10.0, 30.0, 100.0, 300.0, 700.0, 1000.0, 10000.0, 1e6}) {
        Row row("simul_poisson", labelled("mean=%g, %s", mean, method_of(mean)));
        row.series("Poisson: mean", mean);
        if (mean < 5.0)
            row.steps("search", search_halvings(mean));
        row.run(kOurs, [=] {
            return [=] {
                int k;
                simul_poisson(&k, mean);
                return k;
            };
        });
        poisson_peers(row, mean);
    }
    for (double mean : {2.0, 4.9, 30.0, 1000.0, 1e6})
        poisson_changing_row(mean);
    for (double mean : {2.0, 30.0}) {
        Row row("poissonrng", mean < 5.0 ? "mean=2, inversion" : "mean=30, multiplication");
        if (mean < 5.0)
            row.steps("search", search_halvings(mean));
        row.run(kOurs, [=] { return [=] { return poissonrng(mean); }; });
        poisson_peers(row, mean);
    }
}

}  // namespace suite
