// Poisson: inversion below mean 5, multiplication up to about 708, and the
// method beyond.
#include <boost/random/poisson_distribution.hpp>
#include <string>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {
namespace {

// Registers Poisson draws over means from 0.5 to a million, so that each method named in the
// labels is covered, and then the value-returning form at two means. Both loops share the peers
// set up here. The standard library and Boost get a lambda that makes a distribution from the
// mean, where GSL takes the mean with the draw itself.
void poisson_peers(Row &row, double mean)
{
    gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_poisson(r, mean); });
    std_per_call(row, [=] { return std::poisson_distribution<int>(mean); });
    boost_per_call(row, [=] { return boost::random::poisson_distribution<int>(mean); });
}

}  // namespace

void define()
{
    for (double mean :
         {0.5, 2.0, 4.9, 5.0, 10.0, 30.0, 100.0, 300.0, 700.0, 1000.0, 10000.0, 1e6}) {
        // Mean 5.0 already counts as multiplication, since the first test is strict, and 700 is
        // the largest mean here that still does; 1000 and above are labelled large mean.
        const char *method = mean < 5.0      ? "inversion"
                             : mean <= 708.0 ? "multiplication"
                                             : "large mean";
        Row row("simul_poisson", labelled("mean=%g, %s", mean, method));
        row.series("Poisson: mean", mean);
        // The expected value of the variate serves as the step count, 4.9 steps at mean 4.9. Means
        // from 5 up get no step count.
        if (mean < 5.0)
            row.steps("poisson", mean);
        row.run(kOurs, [=] {
            return [=] {
                int k;
                simul_poisson(&k, mean);
                return k;
            };
        });
        poisson_peers(row, mean);
    }
    for (double mean : {2.0, 30.0}) {
        Row row("poissonrng", mean < 5.0 ? "mean=2, inversion" : "mean=30, multiplication");
        if (mean < 5.0)
            row.steps("poisson", mean);
        row.run(kOurs, [=] { return [=] { return poissonrng(mean); }; });
        poisson_peers(row, mean);
    }
}

}  // namespace suite
