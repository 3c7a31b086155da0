// Standard normal and normal variates.
#include <boost/random/normal_distribution.hpp>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Registers three rows: the standard normal through an output pointer, the same through a return
// value, and a normal with mean 3 and standard deviation 2. Each row sets the library against the
// GSL, standard library and Boost equivalents.
void define()
{
    for (const char *fn : {"simul_std_normal", "normalrng"}) {
        Row row(fn, "");
        // The first letter tells the two calling forms apart. The ziggurat context case is added
        // to the pointer form only, so it is measured once.
        if (fn[0] == 's') {
            row.run(kOurs, [] {
                return [] {
                    double z;
                    simul_std_normal(&z);
                    return z;
                };
            });
            row.run("gsl.ziggurat", [] {
                return [r = gsl_on_rand()] { return gsl_ran_gaussian_ziggurat(r, 1.0); };
            });
            row.context("gsl.ziggurat", "GSL's ziggurat on rand(): another method");
        } else
            row.run(kOurs, [] { return [] { return normalrng(); }; });
        gsl_peer(row, [](gsl_rng *r) { return gsl_ran_gaussian(r, 1.0); });
        std_peer(row, std::normal_distribution<double>());
        boost_peer(row, boost::random::normal_distribution<double>());
    }
    {
        Row row("simul_normal", "mean=3, sd=2");
        row.run(kOurs, [] {
            return [] {
                double x;
                simul_normal(&x, 3.0, 2.0);
                return x;
            };
        });
        // gsl_ran_gaussian takes a standard deviation but no mean, so the 3 is added here.
        gsl_peer(row, [](gsl_rng *r) { return 3.0 + gsl_ran_gaussian(r, 2.0); });
        std_peer(row, std::normal_distribution<double>(3.0, 2.0));
        boost_peer(row, boost::random::normal_distribution<double>(3.0, 2.0));
    }
}

}  // namespace suite
