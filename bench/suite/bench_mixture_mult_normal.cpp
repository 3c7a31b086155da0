// Mixture of multivariate normals.
#include <string>
#include <vector>

#include "harness.h"
#include "matrices.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Registers one row per dimension d for a draw from a three-component mixture, timing the library
// alone because the peers lack this distribution. The floor is the expected scan for the component
// plus d(d+1)/2 multiply-adds for one triangular product, 15 at d=5. The factors lie end to end,
// one per component, and the closures copy every array so that they outlive define().
void define()
{
    const int K = 3;
    const double probs[K] = {0.2, 0.5, 0.3};
    for (int d : {2, 5, 50}) {
        Row row("simul_mixture_mult_normal", "K=3, d=" + std::to_string(d));
        row.steps("scan", expected_scan_steps(probs, K)).steps("madd", d * (d + 1) / 2.0);
        lacks_all(row, "no mixture of multivariate normals");
        std::vector<double> factors;
        for (int k = 0; k < K; ++k) {
            const std::vector<double> t = lower_factor(d);
            factors.insert(factors.end(), t.begin(), t.end());
        }
        const std::vector<double> means(K * d, 1.0);
        row.run(kOurs, [=] {
            return [=, out = std::vector<double>(d), work = std::vector<double>(d)]() mutable {
                simul_mixture_mult_normal(out.data(), K, probs, means.data(), factors.data(), d,
                                          work.data());
                return out[0];
            };
        });
    }
}

}  // namespace suite
