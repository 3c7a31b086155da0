// Latin hypercube designs.
#include <string>
#include <vector>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Times two design generators over the same sizes, one row each, and records that no peer offers
// such a design. The buffers live in the closures, so calls reuse them.
void define()
{
    const int sizes[][2] = {{10, 5}, {100, 5}, {1000, 5}, {10000, 5}, {100, 2}, {100, 50}};
    for (const auto &size : sizes) {
        // Not a structured binding: clang 14 cannot capture one.
        const int n = size[0], d = size[1];
        const std::string label = "n=" + std::to_string(n) + ", d=" + std::to_string(d);
        // Only the d=5 sizes form a sweep in n; the others would mix a change of d into the plot.
        const bool on_plot = d == 5;
        Row small("generate_LHS_design", label);
        Row large("generate_large_LHS_design", label);
        for (Row *row : {&small, &large}) {
            if (on_plot)
                row->series(row == &small ? "LHS design: n·d (d = 5)"
                                          : "large LHS design: n·d (d = 5)",
                            n * d);
            // For n=100 and d=5 this declares 5 * 99 = 495 swaps and 500 divisions.
            row->steps("swap", d * (n - 1.0)).steps("div", 1.0 * n * d);
            lacks_all(*row, "no Latin hypercube design");
        }
        small.run(kOurs, [=] {
            return [=, X = std::vector<double>(n * d), perm = std::vector<int>(n)]() mutable {
                generate_LHS_design(X.data(), n, d, perm.data());
                return X[0];
            };
        });
        large.run(kOurs, [=] {
            // The permutation buffer here has n * d entries, 500 for n=100 and d=5, where the
            // other generator is given only n.
            return [=, X = std::vector<double>(n * d), perm = std::vector<int>(n * d)]() mutable {
                generate_large_LHS_design(X.data(), n, d, perm.data());
                return X[0];
            };
        });
    }
}

}  // namespace suite
