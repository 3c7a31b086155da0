// Inverse gamma.
#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Times inverse gamma draws for one shape below 1 and one above, through a pointer-writing and a
// value-returning call, with no peer to compare.
void define()
{
    for (double shape : {0.5, 3.0}) {
        const std::string label = shape < 1.0 ? "shape=0.5, scale=1" : "shape=3, scale=2";
        // This tests the same condition as the label, so the two must change together.
        const double scale = shape < 1.0 ? 1.0 : 2.0;
        Row simul("simul_inv_gamma", label);
        simul.run(kOurs, [=] {
            return [=] {
                double x;
                simul_inv_gamma(&x, shape, scale);
                return x;
            };
        });
        lacks_all(simul, "no inverse gamma (1 / gamma by hand)");
        Row value("invgammarng", label);
        value.run(kOurs, [=] { return [=] { return invgammarng(shape, scale); }; });
        lacks_all(value, "no inverse gamma (1 / gamma by hand)");
    }
}

}  // namespace suite
