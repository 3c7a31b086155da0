// Random permutation in place by the forward Fisher-Yates shuffle
// (Durstenfeld, 1964, Algorithm 235).
#include "variates.h"

#include "uniform_source.h"

void simul_permutation(int *a, int n)
{
    // The last position takes whatever is left, so n - 1 uniforms suffice.
    // t + 1 < n, not t < n - 1, which overflows for n = INT_MIN.
    for (int t = 0; t + 1 < n; ++t) {
        const int remaining = n - t;
        const double u = variates_internal::draw_uniform();
        // remaining * u is positive, so truncating it is taking its floor.
        const int offset = static_cast<int>(static_cast<double>(remaining) * u);
        const int held = a[t];
        a[t] = a[t + offset];
        a[t + offset] = held;
    }
}
