// Random Latin hypercube designs (McKay, Beckman and Conover, 1979,
// Technometrics 21(2)): each dimension's strata ordered by a random
// permutation, each point placed uniformly inside its stratum.
#include "variates.h"

#include <cmath>
#include <cstdint>

#include "uniform_source.h"

namespace {

// Below 2^22 strata, s + u is exact and the quotient lies strictly inside
// stratum s, with floor(n x) = s - 1 in double arithmetic too. From there on
// s + u can round to s or to s + 1, and the quotient onto a boundary
// (1.0 for the last stratum).
constexpr int kStrataWithExactSums = 1 << 22;

// x moved, one double at a time, to the nearest double strictly inside
// ((s - 1)/n, s/n) whose product n x, rounded, is in [s - 1, s) as well, so
// that floor(n x) = s - 1. The top is tested on the rounded product, which
// implies the exact test; the bottom on the exact sign of x n - (s - 1) that
// fma gives, which implies the rounded test.
double moved_inside_stratum(double x, int stratum, int n)
{
    const double s = stratum, count = n;
    while (x * count >= s)
        x = std::nextafter(x, 0.0);
    while (std::fma(x, count, 1.0 - s) <= 0.0)
        x = std::nextafter(x, 1.0);
    return x;
}

// A uniform position inside stratum ((s - 1)/n, s/n). The order (add u,
// subtract 1, divide) decides the last bit and is kept as it stands.
double coordinate_in_stratum(int stratum, int n)
{
    const double u = variates_internal::draw_uniform();
    const double x = ((static_cast<double>(stratum) + u) - 1.0) / static_cast<double>(n);
    if (n < kStrataWithExactSums)
        return x;
    return moved_inside_stratum(x, stratum, n);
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
