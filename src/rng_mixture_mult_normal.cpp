// Finite mixture of multivariate normals by composition: one uniform picks
// the component through its probability vector, then the component's own
// multivariate normal is drawn: the composition method (Devroye,
// "Non-Uniform Random Variate Generation", 1986).
#include "variates.h"

#include <cstdint>

void simul_mixture_mult_normal(double *out, int K, const double *probs, const double *means,
                               const double *factors, int d, double *work)
{
    int component;
    simul_discrete_distr(&component, probs, K);
    // 64-bit offsets: (K - 1) * d * d may well exceed an int. With d < 1
    // nothing is read, and an offset would point outside the arrays.
    const std::int64_t rows = d > 0 ? d : 0;
    const std::int64_t mean_offset = (component - 1) * rows;
    const std::int64_t factor_offset = mean_offset * rows;
    simul_mult_normal(out, means + mean_offset, factors + factor_offset, d, work);
}
