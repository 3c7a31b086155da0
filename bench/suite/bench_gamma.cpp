// Gamma: each method of the shape (GS below 1, inversion at 1,
// Marsaglia-Tsang above 1).
#include <boost/random/gamma_distribution.hpp>
#include <string>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {
// Two sweeps time gamma draws against the same three peers. The first covers seven shape and rate
// pairs through the pointer-writing call; the second checks the value-returning call at one shape
// below 1 and one above.
void define()
{
    const double shapes[][2] = {{0.01, 1.0}, {0.5, 1.0}, {1.0, 1.0},  {1.0, 2.0},
                                {3.0, 1.0},  {3.0, 2.0}, {100.0, 1.0}};
    for (const auto &shape_rate : shapes) {
        // Not a structured binding: clang 14 cannot capture one.
        const double shape = shape_rate[0], rate = shape_rate[1];
        Row row("simul_gamma", labelled("shape=%g, rate=%g", shape, rate));
        row.run(kOurs, [=] {
            return [=] {
                double x;
                simul_gamma(&x, shape, rate);
                return x;
            };
        });
        // The library takes a rate while the peers take a scale, hence the reciprocal: rate 2 is
        // passed as 0.5. Passing the rate itself would make the peers draw from another
        // distribution wherever it is not 1.
        gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_gamma(r, shape, 1.0 / rate); });
        std_per_call(row, [=] { return std::gamma_distribution<double>(shape, 1.0 / rate); });
        boost_per_call(
            row, [=] { return boost::random::gamma_distribution<double>(shape, 1.0 / rate); });
    }
    for (double shape : {0.5, 3.0}) {
        Row row("gammarng", labelled("shape=%g, rate=1", shape));
        // With rate 1 the scale is also 1, so the peers below need no conversion.
        row.run(kOurs, [=] { return [=] { return gammarng(shape, 1.0); }; });
        gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_gamma(r, shape, 1.0); });
        std_per_call(row, [=] { return std::gamma_distribution<double>(shape, 1.0); });
        boost_per_call(row, [=] { return boost::random::gamma_distribution<double>(shape, 1.0); });
    }
}

}  // namespace suite
