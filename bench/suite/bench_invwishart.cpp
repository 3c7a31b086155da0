// Inverse Wishart matrix and its Cholesky factor.
#include <string>
#include <vector>

#include "harness.h"
#include "matrices.h"
#include "peers.h"
#include "units.h"
#include "variates.h"

namespace suite {

// Times one inverse Wishart draw per call over dimensions 2 to 100, with output and factor buffers
// kept in the closure between calls, and defines BLAS units for each dimension.
void define()
{
    for (int n : {2, 5, 10, 20, 50, 100}) {
        const double nu = n + 2.0;
        const std::vector<double> scale = lower_factor(n);
        const size_t nn = static_cast<size_t>(n) * n;
        Row row("simul_invwishart", "n=" + std::to_string(n) + ", nu=n+2");
        // For n=5, nu is 7 and the declared count is 5 * 7 - 5 * 4 / 2 = 25.
        row.series("inverse Wishart: n", n).blas(n).steps("madd", n * nu - n * (n - 1) / 2.0);
        lacks_all(row, "no inverse Wishart");
        row.run(kOurs, [=] {
            return [=, out = std::vector<double>(nn), factor = std::vector<double>(nn)]() mutable {
                simul_invwishart(out.data(), factor.data(), scale.data(), n, 122, nu);
                return out[0];
            };
        });
        define_blas_units(n);
    }
}

}  // namespace suite
