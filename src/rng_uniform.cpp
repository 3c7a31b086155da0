// Uniform source, seeding, and uniform variates on an interval and on a
// range of integers.
#include "variates.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "point_between.h"
#include "uniform_source.h"

using variates_internal::draw_uniform;

void setseedrng(int seed)
{
    std::srand(static_cast<unsigned int>(seed));
}

void gen_random_number(double *out)
{
    *out = draw_uniform();
}

double uniformrng(void)
{
    double u;
    gen_random_number(&u);
    return u;
}

void simul_cont_uniform(double *out, double a, double b)
{
    gen_random_number(out);
    *out = variates_internal::point_between(a, b, *out);
}

void simul_discr_uniform(int *out, int a, int b)
{
    // The width in 64 bits: b - a + 1 overflows an int for wide ranges such
    // as INT_MIN..INT_MAX. Where it fits an int the result is unchanged.
    const std::int64_t width = static_cast<std::int64_t>(b) - a + 1;
    const double u = draw_uniform();
    // floor, not truncation: a negative width (b < a - 1) must round down.
    // A product that is not negative (below 2^32) is floored by truncating
    // it, which spares the call.
    const double scaled = static_cast<double>(width) * u;
    const double offset = scaled >= 0.0 ? static_cast<double>(static_cast<std::int64_t>(scaled))
                                        : std::floor(scaled);
    *out = static_cast<int>(static_cast<double>(a) + offset);
}

int integerrng(int a, int b)
{
    int k;
    simul_discr_uniform(&k, a, b);
    return k;
}
