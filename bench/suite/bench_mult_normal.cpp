// Multivariate normal, with and without a mean.
#include <string>
#include <vector>

#include "harness.h"
#include "matrices.h"
#include "peers.h"
#include "variates.h"

namespace suite {

void define()
{
    for (int d : {1, 2, 5, 10, 50, 100, 300}) {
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
