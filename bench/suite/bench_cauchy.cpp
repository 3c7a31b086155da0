// Standard Cauchy and Cauchy.
#include <boost/random/cauchy_distribution.hpp>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {
namespace {

// Times the standard and the general Cauchy, each as a pointer-writing and a value-returning call.
// All four rows take their peers from this one helper, the standard ones with location 0 and scale
// 1.
void cauchy_peers(Row &row, double location, double scale)
{
    // GSL's generator takes only a scale and is centred on zero, so the location is added to its
    // result; the other two peers take both parameters.
    gsl_peer(row, [=](gsl_rng *r) { return location + gsl_ran_cauchy(r, scale); });
    std_peer(row, std::cauchy_distribution<double>(location, scale));
    boost_peer(row, boost::random::cauchy_distribution<double>(location, scale));
}

}  // namespace

void define()
{
    Row std_simul("simul_std_cauchy", "");
    std_simul.run(kOurs, [] {
        return [] {
            double x;
            simul_std_cauchy(&x);
            return x;
        };
    });
    Row std_value("stdcauchyrng", "");
    std_value.run(kOurs, [] { return [] { return stdcauchyrng(); }; });
    Row simul("simul_cauchy", "location=1, scale=2");
    simul.run(kOurs, [] {
        return [] {
            double x;
            simul_cauchy(&x, 1.0, 2.0);
            return x;
        };
    });
    Row value("cauchyrng", "location=1, scale=2");
    value.run(kOurs, [] { return [] { return cauchyrng(1.0, 2.0); }; });
    cauchy_peers(std_simul, 0.0, 1.0);
    cauchy_peers(std_value, 0.0, 1.0);
    cauchy_peers(simul, 1.0, 2.0);
    cauchy_peers(value, 1.0, 2.0);
}

}  // namespace suite
