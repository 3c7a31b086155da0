// Mixture of normals.
#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

void define()
{
    // The arrays are static so that the closures below can use them without a capture and still
    // find them after define() has returned, which is when the cases run.
    static const double probs[] = {0.2, 0.5, 0.3};
    static const double means[] = {-2.0, 0.0, 3.0};
    static const double sds[] = {0.5, 1.0, 2.0};
    const double scan = expected_scan_steps(probs, 3);
    Row simul("simul_mixture_normal", "K=3");
    simul.steps("scan", scan).run(kOurs, [] {
        return [] {
            double x;
            simul_mixture_normal(&x, 3, probs, means, sds);
            return x;
        };
    });
    // The same draw through the function that returns its value, so it carries the same expected
    // scan steps as the row above.
    Row value("mixnormalrng", "K=3");
    value.steps("scan", scan).run(kOurs, [] {
        return [] { return mixnormalrng(3, probs, means, sds); };
    });
    lacks_all(simul, "no mixture of normals");
    lacks_all(value, "no mixture of normals");
}

}  // namespace suite
