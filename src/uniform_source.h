// The one source of randomness, inlined into the units that draw often.
#ifndef VARIATES_UNIFORM_SOURCE_H
#define VARIATES_UNIFORM_SOURCE_H

#include <cstdlib>

static_assert(RAND_MAX == 2147483647,
              "the uniform source scales rand() by 2^-31 and needs RAND_MAX == 2^31 - 1");

namespace variates_internal {

// k * 2^-31 for k = rand() in 1..2^31-1. A rand() of 0 is drawn again so
// callers may take the log of the result or divide by it.
//
// The retry tests k itself: k * 2^-31 is 0.0 exactly when k is 0 and never
// 1.0 for any int (the largest is 1 - 2^-31), so this is the test "u is 0.0
// or 1.0" without waiting for the conversion and the product.
inline double draw_uniform()
{
    int k;
    do {
        k = std::rand();
    } while (k == 0);
    return static_cast<double>(k) * 0x1p-31;
}

}  // namespace variates_internal

#endif
