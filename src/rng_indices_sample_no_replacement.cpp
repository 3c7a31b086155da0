// n of the indices 1..N by reservoir sampling, Algorithm R (Knuth, TAOCP
// vol. 2, 3.4.2; Vitter, 1985, "Random sampling with a reservoir", ACM TOMS
// 11(1)).
#include "variates.h"

#include <cstdint>

#include "abort_with_text.h"
#include "uniform_source.h"

void simul_indices_sample_no_replacement(int *out, int N, int n)
{
    if (N < n)
        variates_internal::abort_with_text("ERROR::ReservoirSampling");
    // k < n, not k <= n: with n = INT_MAX the counter would overflow
    // instead of ending the loop.
    for (int k = 0; k < n; ++k)
        out[k] = k + 1;
    // 64-bit candidates: with N = INT_MAX an int would overflow on the last
    // step instead of ending the loop.
    for (std::int64_t candidate = static_cast<std::int64_t>(n) + 1; candidate <= N; ++candidate) {
        const double u = variates_internal::draw_uniform();
        // Truncation, as the integer part of candidate * u; a uniform is drawn
        // for every candidate even when n = 0 and nothing can be replaced.
        const std::int64_t slot = static_cast<std::int64_t>(static_cast<double>(candidate) * u) + 1;
        if (slot <= n)
            out[slot - 1] = static_cast<int>(candidate);
    }
}
