// Permutations, index samples and Latin hypercube designs: one C call per
// result. The library counts indices and strata from 1, as R does.
#include "front_end.h"

using namespace front_end;

extern "C" SEXP vr_perm(SEXP n)
{
    const int size = int_count(n, "n");
    SEXP out = PROTECT(Rf_allocVector(INTSXP, size));
    int *values = INTEGER(out);
    for (int i = 0; i < size; ++i)
        values[i] = i + 1;
    simul_permutation(values, size);
    UNPROTECT(1);
    return out;
}

namespace {

using Sampler = void (*)(int *out, int N, int n);

// size distinct indices of 1..n; the checks keep the sampler from its abort.
SEXP sample_indices(Sampler sampler, SEXP n, SEXP size)
{
    const double population = Rf_asReal(n), count = Rf_asReal(size);
    enforce([&] {
        whole_count(population, "n");
        whole_count(count, "size");
        checks::sample_size(static_cast<long long>(population), static_cast<long long>(count), "n", "size");
    });
    SEXP out = PROTECT(Rf_allocVector(INTSXP, static_cast<R_xlen_t>(count)));
    sampler(INTEGER(out), static_cast<int>(population), static_cast<int>(count));
    UNPROTECT(1);
    return out;
}

using Design = void (*)(double *X, int n, int d, int *perm);

// The library writes point k as row k of a row-major design; R gets it as
// row k of an n x d matrix.
SEXP design(Design make, SEXP n, SEXP d, bool perm_per_dimension)
{
    const int points = int_count(n, "n"), dims = int_count(d, "d");
    const std::size_t cells = static_cast<std::size_t>(points) * static_cast<std::size_t>(dims);
    double *X = r_doubles(cells);
    const std::size_t perm_size = static_cast<std::size_t>(points) * (perm_per_dimension ? dims : 1);
    int *perm = reinterpret_cast<int *>(R_alloc(perm_size > 0 ? perm_size : 1, sizeof(int)));
    make(X, points, dims, perm);
    SEXP out = PROTECT(Rf_allocMatrix(REALSXP, points, dims));
    double *x = REAL(out);
    for (int k = 0; k < points; ++k)
        set_row(x, points, k, X + static_cast<std::size_t>(k) * dims, dims);
    UNPROTECT(1);
    return out;
}

}  // namespace

extern "C" SEXP vr_osample(SEXP n, SEXP size)
{
    return sample_indices(simul_indices_ordered_sample_no_replacement, n, size);
}

extern "C" SEXP vr_sample(SEXP n, SEXP size) { return sample_indices(simul_indices_sample_no_replacement, n, size); }

extern "C" SEXP vr_lhs(SEXP n, SEXP d) { return design(generate_LHS_design, n, d, false); }

extern "C" SEXP vr_largelhs(SEXP n, SEXP d) { return design(generate_large_LHS_design, n, d, true); }
