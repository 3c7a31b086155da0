// Beta and generalised beta.
#include <boost/random/beta_distribution.hpp>
#include <string>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// For two shape pairs, times the same beta draw through a pointer-writing call and a
// value-returning one, each in its own row with the same peers. A last pair of rows does so for a
// beta stretched to [-1, 4], where the peers are recorded as lacking an equivalent.
void define()
{
    const double shapes[][2] = {{0.5, 0.5}, {2.0, 3.0}};
    for (const auto &shape : shapes) {
        // Not a structured binding: clang 14 cannot capture one.
        const double a = shape[0], b = shape[1];
        // The label is picked by testing a, not built from the numbers, so a further shape pair
        // needs its own text here.
        const std::string label = a < 1.0 ? "a=0.5, b=0.5" : "a=2, b=3";
        Row simul("simul_beta", label);
        // Both lambdas capture by value, so the inner one holds its own a and b and does not refer
        // to this iteration's locals.
        simul.run(kOurs, [=] {
            return [=] {
                double x;
                simul_beta(&x, a, b);
                return x;
            };
        });
        Row value("betarng", label);
        value.run(kOurs, [=] { return [=] { return betarng(a, b); }; });
        for (Row *row : {&simul, &value}) {
            gsl_peer(*row, [=](gsl_rng *r) { return gsl_ran_beta(r, a, b); });
            row->lacks(kStd, "no beta distribution");
            boost_per_call(*row, [=] { return boost::random::beta_distribution<double>(a, b); });
        }
    }
    Row simul("simul_gen_beta", "a=2, b=3 on [-1, 4]");
    simul.run(kOurs, [] {
        return [] {
            double x;
            simul_gen_beta(&x, 2.0, 3.0, -1.0, 4.0);
            return x;
        };
    });
    Row value("gbetarng", "a=2, b=3 on [-1, 4]");
    value.run(kOurs, [] { return [] { return gbetarng(2.0, 3.0, -1.0, 4.0); }; });
    for (Row *row : {&simul, &value})
        lacks_all(*row, "no beta on an interval (a scaled beta by hand)");
}

}  // namespace suite
