// Uniform direction on the unit sphere.
#include <boost/random/uniform_on_sphere.hpp>
#include <string>
#include <vector>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Registers a random unit vector for dimensions from 2 to 1000, against GSL and Boost. The floor
// has d multiply-adds for the sum of squares and d divisions for the scaling, so 3 and 3 at d=3,
// besides the normals.
void define()
{
    for (int d : {2, 3, 10, 100, 1000}) {
        Row row("simul_uniform_direction", "d=" + std::to_string(d));
        row.series("uniform direction: d", d).steps("madd", d).steps("div", d);
        row.run(kOurs, [=] {
            return [=, out = std::vector<double>(d)]() mutable {
                simul_uniform_direction(out.data(), d);
                return out[0];
            };
        });
        gsl_peer(row, [=, out = std::vector<double>(d)](gsl_rng *r) mutable {
            gsl_ran_dir_nd(r, d, out.data());
            return out[0];
        });
        row.lacks(kStd, "no uniform direction");
        // Boost returns a reference to a vector it keeps.
        row.run(kBoost, [=] {
            // Boost is registered by hand, once on RandEngine and once on its own Mersenne
            // twister. The element is read out at once, so only a double leaves the closure.
            return [s = boost::random::uniform_on_sphere<double>(d), e = RandEngine{}]() mutable {
                return s(e)[0];
            };
        });
        row.run(kBoostNative, [=] {
            return [s = boost::random::uniform_on_sphere<double>(d),
                    e = boost::random::mt19937{}]() mutable { return s(e)[0]; };
        });
    }
}

}  // namespace suite
