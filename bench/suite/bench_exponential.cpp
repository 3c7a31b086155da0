// Exponential.
#include <boost/random/exponential_distribution.hpp>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Times exponential draws at rate 2 through a pointer-writing and a value-returning call, both set
// against the same peers.
void define()
{
    Row simul("simul_exponential", "rate=2");
    simul.run(kOurs, [] {
        return [] {
            double x;
            simul_exponential(&x, 2.0);
            return x;
        };
    });
    Row value("exponentialrng", "rate=2");
    value.run(kOurs, [] { return [] { return exponentialrng(2.0); }; });
    for (Row *row : {&simul, &value}) {
        // GSL takes the mean, not the rate, so rate 2 becomes 1 / 2 = 0.5.
        gsl_peer(*row, [](gsl_rng *r) { return gsl_ran_exponential(r, 0.5); });
        std_peer(*row, std::exponential_distribution<double>(2.0));
        boost_peer(*row, boost::random::exponential_distribution<double>(2.0));
    }
}

}  // namespace suite
