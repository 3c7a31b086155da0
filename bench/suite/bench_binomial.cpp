// Binomial: sequential inversion, growing with n * p, and the region where
// (1 - p)^n underflows, served by the other method. Each case with its
// parameters repeated on every call, as a simulation makes them (the peers'
// distribution objects made once and kept, as the library keeps its set-up),
// and some with p moved by one unit in the last place on every call, so that
// nothing computed for one call serves the next (the peers' objects made
// afresh).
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

// The halvings of the search over the running sums kept for (n, p): they
// reach as far as the largest uniform needs, the count where the sum passes
// 1 - 2^-31.
double search_halvings(int n, double p)
{
    const double q = 1.0 - p;
    double probability = std::pow(q, n), running_sum = probability;
    int k = 0;
    while (running_sum < 1.0 - std::ldexp(1.0, -31) && k < n) {
        ++k;
        probability *= (((n + 1.0) - k) / k) * p / q;
        running_sum += probability;
    }
    return std::ceil(std::log2(k + 1.0));
}

void binomial_row(int n, double p, const char *plot, double x)
{
    Row row("simul_binomial", labelled("n=%d, p=%g", n, p));
    if (plot)
        row.series(plot, x);
    if (sequential(n, p))
        row.steps("search", search_halvings(n, p));
    row.run(kOurs, [=] {
        return [=] {
            int k;
            simul_binomial(&k, n, p);
            return k;
        };
    });
    gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_binomial(r, p, n); });
    std_peer(row, std::binomial_distribution<int>(n, p));
    boost_peer(row, boost::random::binomial_distribution<int>(n, p));
}

// p and the double just below it, in turn.
void binomial_changing_row(int n, double p)
{
    const double other = std::nextafter(p, 0.0);
    Row row("simul_binomial", labelled("n=%d, p=%g, changing on every call", n, p));
    if (sequential(n, p))
        row.steps("binomial", n * p);
    row.run(kOurs, [=] {
        return [=, flip = false]() mutable {
            flip = !flip;
            int k;
            simul_binomial(&k, n, flip ? p : other);
            return k;
        };
    });
    gsl_peer(row, [=, flip = false](gsl_rng *r) mutable {
        flip = !flip;
        return gsl_ran_binomial(r, flip ? p : other, n);
    });
    std_afresh(row, [=, flip = false]() mutable {
        flip = !flip;
        return std::binomial_distribution<int>(n, flip ? p : other);
    });
    boost_afresh(row, [=, flip = false]() mutable {
        flip = !flip;
        return boost::random::binomial_distribution<int>(n, flip ? p : other);
    });
}

}  // namespace

void define()
{
    binomial_row(20, 0.3, nullptr, 0);
    binomial_row(100, 0.5, nullptr, 0);
    for (double p : {0.001, 0.003, 0.01, 0.03, 0.1, 0.3, 0.5})
        binomial_row(1000, p, "binomial: n·p (n = 1000)", 1000 * p);
    // The ends of the inversion range: the largest n at p = 0.5, the
    // largest mean, a p near 1, many rare trials.
    binomial_row(1022, 0.5, nullptr, 0);
    binomial_row(1000000, 0.0007, nullptr, 0);
    binomial_row(300, 0.9, nullptr, 0);
    binomial_row(100000, 0.0002, nullptr, 0);
    // Just past the inversion range, up to n·p = 720 where the pow() that
    // finds (1 - p)^n too small is spared, and on.
    for (int n : {1023, 1100, 1200, 1300, 1440, 1441, 2000, 10000, 100000, 1000000})
        binomial_row(n, 0.5, "binomial, (1 - p)^n < 2^-1022: n·p (p = 0.5)", n * 0.5);
    binomial_changing_row(20, 0.3);
    binomial_changing_row(1000, 0.01);
    binomial_changing_row(1000, 0.5);
    binomial_changing_row(1000000, 0.5);
    Row value("binomialrng", "n=20, p=0.3");
    value.steps("search", search_halvings(20, 0.3));
    value.run(kOurs, [] { return [] { return binomialrng(20, 0.3); }; });
    gsl_peer(value, [](gsl_rng *r) { return gsl_ran_binomial(r, 0.3, 20); });
    std_peer(value, std::binomial_distribution<int>(20, 0.3));
    boost_peer(value, boost::random::binomial_distribution<int>(20, 0.3));
}

}  // namespace suite
