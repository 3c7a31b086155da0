// Covariance factors for the multivariate and matrix programs.
#ifndef VARIATES_BENCH_MATRICES_H
#define VARIATES_BENCH_MATRICES_H

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <memory>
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

// GSL's matrices and vectors for its peers, freed with the last copy.
using GslMatrix = std::shared_ptr<gsl_matrix>;
using GslVector = std::shared_ptr<gsl_vector>;

inline GslMatrix gsl_square(int n, const std::vector<double> &values = {})
{
    GslMatrix m(gsl_matrix_calloc(n, n), gsl_matrix_free);
    std::copy(values.begin(), values.end(), m->data);
    return m;
}

inline GslVector gsl_filled(int d, double value)
{
    GslVector v(gsl_vector_alloc(d), gsl_vector_free);
    gsl_vector_set_all(v.get(), value);
    return v;
}

}  // namespace suite

#endif
