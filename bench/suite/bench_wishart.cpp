// Wishart factor and Wishart matrix.
#include <string>
#include <vector>

#include "harness.h"
#include "matrices.h"
#include "peers.h"
#include "units.h"
#include "variates.h"

namespace suite {
namespace {

// Registers two rows for one size n, the Wishart factor alone and the full matrix, both from the
// same scale factor. The define() below runs this for lower factors of growing size and once for
// an upper one, told apart by uplo. Closures own their n by n buffers, so no allocation falls
// within a call.
void wishart_rows(int n, int uplo, const char *suffix)
{
    const double nu = n + 2.0;
    const std::string label = "n=" + std::to_string(n) + ", nu=n+2" + suffix;
    const std::vector<double> scale = lower_factor(n);
    const size_t nn = static_cast<size_t>(n) * n;
    Row factor_row("simul_chol_wishart", label);
    Row matrix_row("simul_wishart", label);
    for (Row *row : {&factor_row, &matrix_row}) {
        // Only the lower-factor rows join the plots; the upper-factor row would otherwise put a
        // second point at n=10.
        if (uplo == 122)
            row->series(row == &factor_row ? "Wishart factor: n" : "Wishart: n", n);
        // The diagonal's sums of squares: nu - i + 1 terms in row i.
        row->blas(n).steps("madd", n * nu - n * (n - 1) / 2.0);
        row->lacks(kStd, "no Wishart").lacks(kBoost, "no Wishart");
    }
    factor_row.lacks(kGsl, "no Wishart factor on its own");
    factor_row.run(kOurs, [=] {
        return [=, factor = std::vector<double>(nn)]() mutable {
            simul_chol_wishart(factor.data(), scale.data(), n, uplo, nu);
            return factor[0];
        };
    });
    matrix_row.run(kOurs, [=] {
        return [=, out = std::vector<double>(nn), factor = std::vector<double>(nn)]() mutable {
            simul_wishart(out.data(), factor.data(), scale.data(), n, uplo, nu);
            return out[0];
        };
    });
    if (uplo != 122) {
        matrix_row.lacks(kGsl, "takes a lower factor only");
        return;
    }
    // GSL's: the full matrix from a lower Cholesky factor.
    gsl_peer(matrix_row,
             [=, L = gsl_square(n, scale), W = gsl_square(n), work = gsl_square(n)](gsl_rng *r) {
                 gsl_ran_wishart(r, nu, L.get(), W.get(), work.get());
                 return gsl_matrix_get(W.get(), 0, 0);
             });
}

}  // namespace

void define()
{
    for (int n : {2, 5, 10, 20, 50, 100}) {
        wishart_rows(n, 122, "");
        // The BLAS unit costs are defined once per size. The upper-factor row below needs no call
        // of its own, since 10 is among these sizes.
        define_blas_units(n);
    }
    wishart_rows(10, 121, ", upper factor");
}

}  // namespace suite
