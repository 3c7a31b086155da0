// The one source of randomness, inlined into the units that draw often.
#ifndef VARIATES_UNIFORM_SOURCE_H
#define VARIATES_UNIFORM_SOURCE_H

#include <cstdlib>

static_assert(RAND_MAX == 2147483647,
              "the uniform source scales rand() by 2^-31 and needs RAND_MAX == 2^31 - 1");

namespace variates_internal {

// k * 2^-31 for k = rand() in 1..2^31-1. A rand() of 0 is drawn again so
// callers may take the log of the result or divide by it.
inline double draw_uniform()
{
    double u;
    do {
        u = static_cast<double>(std::rand()) * 4.656612873077393e-10;
    } while (u == 1.0 || u == 0.0);
    return u;
}

}  // namespace variates_internal

#endif
