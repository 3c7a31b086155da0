// Random permutation.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Registers a shuffle of the integers 1 to n for sizes from 10 to a million, against GSL and
// std::shuffle. The floor counts n - 1 swaps, 9 for n=10. Every closure owns its array and keeps
// it between calls, so building the array is no part of a call. The library's array is made when
// its outer lambda runs, the peers' arrays already during registration.
void define()
{
    for (int n : {10, 100, 1000, 10000, 100000, 1000000}) {
        Row row("simul_permutation", "n=" + std::to_string(n));
        row.series("permutation: n", n).steps("swap", n - 1);
        auto identity = [n] {
            std::vector<int> a(n);
            std::iota(a.begin(), a.end(), 1);
            return a;
        };
        // Each call shuffles the previous call's result again.
        row.run(kOurs, [=] {
            return [a = identity(), n]() mutable {
                simul_permutation(a.data(), n);
                return a[0];
            };
        });
        gsl_peer(row, [=, a = identity()](gsl_rng *r) mutable {
            gsl_ran_shuffle(r, a.data(), n, sizeof(int));
            return a[0];
        });
        std_draw_peer(row, [a = identity()](auto &engine) mutable {
            std::shuffle(a.begin(), a.end(), engine);
            return a[0];
        });
        row.lacks(kBoost, "no shuffle in Boost.Random");
    }
}

}  // namespace suite
