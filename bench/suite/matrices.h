// Covariance factors for the multivariate and matrix programs.
#ifndef VARIATES_BENCH_MATRICES_H
#define VARIATES_BENCH_MATRICES_H

#include <vector>

namespace suite {

// A lower factor, row-major d x d: 1 on the diagonal, small entries below,
// nonzero entries above too (never read by the generators).
inline std::vector<double> lower_factor(int d)
{
    std::vector<double> t(static_cast<size_t>(d) * d);
    for (int i = 0; i < d; ++i)
        for (int j = 0; j < d; ++j)
            t[static_cast<size_t>(i) * d + j] = i == j ? 1.0 : 0.1 / (1 + i + j);
    return t;
}

}  // namespace suite

#endif
