// Two-sided truncated normal: each case of the proposal choice.
#include <cmath>
#include <string>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {
namespace {

// Times the two-sided truncated normal over a table of intervals for a standard normal, then once
// with another mean and standard deviation. Each table entry becomes a row of its own under its
// label. GSL joins only where the interval has no upper end.
struct Bounds {
    const char *label;
    double lower, upper;
};

}  // namespace

void define()
{
    const double inf = INFINITY;
    // The A intervals contain the mean 0, the B intervals lie above it, and the C intervals mirror
    // two of the B ones below it. Within a letter, the width decides between the proposals named
    // in the labels.
    const Bounds cases[] = {
        {"A uniform: [-1, 1]", -1.0, 1.0},       {"A uniform, lower = mean: [0, 2]", 0.0, 2.0},
        {"A normal: [-3, 3]", -3.0, 3.0},        {"B uniform: [1, 1.5]", 1.0, 1.5},
        {"B exponential: [1, 3]", 1.0, 3.0},     {"C uniform: [-1.5, -1]", -1.5, -1.0},
        {"C exponential: [-3, -1]", -3.0, -1.0}, {"B exponential, one-sided: [2, inf)", 2.0, inf},
        {"far tail: [40, 41]", 40.0, 41.0},      {"degenerate: [0.5, 0.5]", 0.5, 0.5},
    };
    for (const Bounds &b : cases) {
        Row row("simul_2sdtranc_normal", b.label);
        const double lower = b.lower, upper = b.upper;
        row.run(kOurs, [=] {
            return [=] {
                double x;
                simul_2sdtranc_normal(&x, 0.0, 1.0, lower, upper);
                return x;
            };
        });
        // Only [2, inf) gets here; the GSL function draws from the tail above lower and has no
        // upper bound to pass.
        if (std::isinf(upper)) {
            gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_gaussian_tail(r, lower, 1.0); });
        } else {
            row.lacks(kGsl, "one-sided tails only (gsl_ran_gaussian_tail)");
        }
        row.lacks(kStd, "no truncated normal").lacks(kBoost, "no truncated normal");
    }
    {
        // Standardised, these bounds are (11 - 10) / 2 = 0.5 and (16 - 10) / 2 = 3, so this row
        // also covers the shift and scale that the table leaves at 0 and 1.
        Row row("simul_2sdtranc_normal", "mean=10, sd=2: [11, 16]");
        row.run(kOurs, [] {
            return [] {
                double x;
                simul_2sdtranc_normal(&x, 10.0, 2.0, 11.0, 16.0);
                return x;
            };
        });
        row.lacks(kGsl, "one-sided tails only (gsl_ran_gaussian_tail)");
        row.lacks(kStd, "no truncated normal").lacks(kBoost, "no truncated normal");
    }
}

}  // namespace suite
