// Multivariate normal, with and without a mean, up to the wide vectors
// whose product T z costs more than their normals.
// GSL's declarations of the standard CBLAS, which the BLAS the program links
// first serves (<cblas.h> would clash with them).
#include <gsl/gsl_cblas.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "matrices.h"
#include "peers.h"
#include "variates.h"

namespace suite {
namespace {

// For context: the same d normals, then T z by the BLAS (z copied to out,
// out = T out, the mean added), which sums each row in an order of its own.
void normals_then_dtrmv(Row &row, const std::vector<double> &factor, int d, bool with_mean)
{
    const char *const who = "normals+dtrmv";
    row.run(who, [=] {
        return [=, out = std::vector<double>(d), work = std::vector<double>(d),
                mean = std::vector<double>(d, 1.0)]() mutable {
            for (double &z : work)
                simul_std_normal(&z);
            std::copy(work.begin(), work.end(), out.begin());
            cblas_dtrmv(CblasRowMajor, CblasLower, CblasNoTrans, CblasNonUnit, d, factor.data(), d,
                        out.data(), 1);
            if (with_mean)
                for (int i = 0; i < d; ++i)
                    out[i] += mean[i];
            return out[0];
        };
    });
    row.context(who, "the same normals, T z by cblas_dtrmv, summed in the BLAS's own order");
}

}  // namespace

void define()
{
    for (int d : {1, 2, 5, 10, 50, 100, 200, 300, 500, 1000, 2000}) {
        const std::string label = "d=" + std::to_string(d);
        Row zero("simul_mult_normal_zero_mean", label);
        Row with_mean("simul_mult_normal", label);
        for (Row *row : {&zero, &with_mean}) {
            row->series(
                row == &zero ? "multivariate normal, zero mean: d" : "multivariate normal: d", d);
            row->steps("madd", d * (d + 1) / 2.0);
            row->lacks(kStd, "no multivariate normal").lacks(kBoost, "no multivariate normal");
        }
        const std::vector<double> factor = lower_factor(d);
        zero.run(kOurs, [=] {
            return [=, out = std::vector<double>(d), work = std::vector<double>(d)]() mutable {
                simul_mult_normal_zero_mean(out.data(), factor.data(), d, work.data());
                return out[0];
            };
        });
        with_mean.run(kOurs, [=] {
            return [=, out = std::vector<double>(d), work = std::vector<double>(d),
                    mean = std::vector<double>(d, 1.0)]() mutable {
                simul_mult_normal(out.data(), mean.data(), factor.data(), d, work.data());
                return out[0];
            };
        });
        normals_then_dtrmv(zero, factor, d, false);
        normals_then_dtrmv(with_mean, factor, d, true);
        // GSL's takes a lower Cholesky factor as a gsl_matrix (its upper
        // triangle ignored) and a gsl_vector mean.
        for (Row *row : {&zero, &with_mean}) {
            const double mean_value = row == &zero ? 0.0 : 1.0;
            gsl_peer(*row, [L = gsl_square(d, factor), mu = gsl_filled(d, mean_value),
                            x = gsl_filled(d, 0.0)](gsl_rng *r) {
                gsl_ran_multivariate_gaussian(r, mu.get(), L.get(), x.get());
                return gsl_vector_get(x.get(), 0);
            });
        }
    }
}

}  // namespace suite
