// Chi-squared.
#include <boost/random/chi_squared_distribution.hpp>
#include <string>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Times chi-squared draws at 1, 5 and 30 degrees of freedom against all three peer libraries, with
// one row for each value.
void define()
{
    for (int k : {1, 5, 30}) {
        Row row("simul_chi_squared", "k=" + std::to_string(k));
        // The declared step count equals the degrees of freedom, so the k=30 row states 30 times
        // the work of k=1.
        row.steps("madd", k);
        row.run(kOurs, [=] {
            return [=] {
                double x;
                simul_chi_squared(&x, k);
                return x;
            };
        });
        gsl_peer(row, [=](gsl_rng *r) { return gsl_ran_chisq(r, k); });
        std_per_call(row, [=] { return std::chi_squared_distribution<double>(k); });
        boost_per_call(row, [=] { return boost::random::chi_squared_distribution<double>(k); });
    }
}

}  // namespace suite
