// Random Latin hypercube designs (McKay, Beckman and Conover, 1979,
// Technometrics 21(2)): each dimension's strata ordered by a random
// permutation, each point placed uniformly inside its stratum.
#include "variates.h"

#include <cstdint>

#include "uniform_source.h"

namespace {

// A uniform position inside stratum ((s - 1)/n, s/n). The order (add u,
// subtract 1, divide) decides the last bit and is kept as it stands.
double coordinate_in_stratum(int stratum, int n)
{
    const double u = variates_internal::draw_uniform();
    return ((static_cast<double>(stratum) + u) - 1.0) / static_cast<double>(n);
}

void fill_identity(int *perm, int n)
{
    for (int k = 0; k < n; ++k)
        perm[k] = k + 1;
}

}  // namespace

void generate_LHS_design(double *X, int n, int d, int *perm)
{
    if (d <= 0 || n <= 0)
        return;
    for (int j = 0; j < d; ++j) {
        fill_identity(perm, n);
        simul_permutation(perm, n);
        for (int k = 0; k < n; ++k)
            X[static_cast<std::int64_t>(k) * d + j] = coordinate_in_stratum(perm[k], n);
    }
}

void generate_large_LHS_design(double *X, int n, int d, int *perm)
{
    if (d <= 0 || n <= 0)
        return;
    for (int j = 0; j < d; ++j) {
        int *block = perm + static_cast<std::int64_t>(j) * n;
        fill_identity(block, n);
        simul_permutation(block, n);
    }
    for (int k = 0; k < n; ++k) {
        double *point = X + static_cast<std::int64_t>(k) * d;
        for (int j = 0; j < d; ++j)
            point[j] = coordinate_in_stratum(perm[static_cast<std::int64_t>(j) * n + k], n);
    }
}
