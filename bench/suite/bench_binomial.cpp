// Binomial: sequential inversion, growing with n * p, and the region where
// (1 - p)^n underflows, served by the other method.
#include <boost/random/binomial_distribution.hpp>
#include <cmath>
#include <string>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {
namespace {

// (1 - p)^n at or above 2^-1022: the sequential inversion serves it.
bool sequential(int n, double p)
{
    return std::pow(1.0 - p, n) >= std::ldexp(1.0, -1022);
}

void binomial_row(int n, double p, const char *plot, double x)
{
    Row row("simul_binomial", labelled("n=%d, p=%g", n, p));
    if (plot)
        row.series(plot, x);
    if (sequential(n, p))
        row.steps("binomial", n * p);
    row.run(kOurs, [=] {
        return [=] {
            int k;
            simul_binomial(&k, n, p);
            return k;
        };
    });
    gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_binomial(r, p, n); });
    std_per_call(row, [=] { return std::binomial_distribution<int>(n, p); });
    boost_per_call(row, [=] { return boost::random::binomial_distribution<int>(n, p); });
}

}  // namespace

void define()
{
    binomial_row(20, 0.3, nullptr, 0);
    binomial_row(100, 0.5, nullptr, 0);
    for (double p : {0.001, 0.003, 0.01, 0.03, 0.1, 0.3, 0.5})
        binomial_row(1000, p, "binomial: n·p (n = 1000)", 1000 * p);
    for (int n : {2000, 10000, 100000, 1000000})
        binomial_row(n, 0.5, "binomial, (1 - p)^n < 2^-1022: n·p (p = 0.5)", n * 0.5);
    Row value("binomialrng", "n=20, p=0.3");
    value.steps("binomial", 6.0).run(kOurs, [] { return [] { return binomialrng(20, 0.3); }; });
    gsl_peer(value, [](gsl_rng *r) { return gsl_ran_binomial(r, 0.3, 20); });
    std_per_call(value, [=] { return std::binomial_distribution<int>(20, 0.3); });
    boost_per_call(value, [=] { return boost::random::binomial_distribution<int>(20, 0.3); });
}

}  // namespace suite
