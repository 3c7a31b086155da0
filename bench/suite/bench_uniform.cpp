// Uniform source, seeding and uniform variates.
#include <boost/random/uniform_01.hpp>
#include <boost/random/uniform_int_distribution.hpp>
#include <boost/random/uniform_real_distribution.hpp>
#include <climits>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

// Registers the rows for seeding, the basic uniform, the continuous uniform and the integer
// uniform. Functions that exist in a pointer form and a value form share a loop, where the first
// letter of the name picks the call and the peers stay the same. The last row widens the integer
// range to all of int.
void define()
{
    // The row is a temporary: the chain works because each call hands back the same Row, and what
    // it registers lives on in the registry.
    Row("setseedrng", "seed")
        .run(kOurs,
             [] {
                 // The seed changes on every call and is returned as the case's result. No variate
                 // is drawn, so the row shows the cost of seeding alone.
                 return [seed = 1]() mutable {
                     setseedrng(seed++);
                     return seed;
                 };
             })
        .run(kGslNative,
             [] {
                 return [r = gsl_native(), seed = 1ul]() mutable {
                     gsl_rng_set(r, seed++);
                     return seed;
                 };
             })
        .run(kStdNative,
             [] {
                 // Seeding std::mt19937 refills its whole state of 624 words, a cost that does not
                 // depend on the seed.
                 return [e = std::mt19937{}, seed = 1u]() mutable {
                     e.seed(seed++);
                     return seed;
                 };
             })
        .run(kBoostNative,
             [] {
                 return [e = boost::random::mt19937{}, seed = 1u]() mutable {
                     e.seed(seed++);
                     return seed;
                 };
             })
        .lacks(kGsl, "seeding the rand() source is srand() itself: the floor")
        .lacks(kStd, "seeding the rand() source is srand() itself: the floor")
        .lacks(kBoost, "seeding the rand() source is srand() itself: the floor");

    for (const char *fn : {"gen_random_number", "uniformrng"}) {
        Row row(fn, "");
        if (fn[0] == 'g')
            row.run(kOurs, [] {
                return [] {
                    double u;
                    gen_random_number(&u);
                    return u;
                };
            });
        else
            row.run(kOurs, [] { return [] { return uniformrng(); }; });
        // gsl_rng_uniform_pos excludes 0, redrawing if the engine gives one, while the standard
        // and Boost distributions below cover [0, 1) with 0 included.
        gsl_peer(row, [](gsl_rng *r) { return gsl_rng_uniform_pos(r); });
        std_peer(row, std::uniform_real_distribution<double>(0.0, 1.0));
        boost_peer(row, boost::random::uniform_01<double>());
    }

    {
        Row row("simul_cont_uniform", "a=-2, b=3");
        row.run(kOurs, [] {
            return [] {
                double x;
                simul_cont_uniform(&x, -2.0, 3.0);
                return x;
            };
        });
        gsl_peer(row, [](gsl_rng *r) { return gsl_ran_flat(r, -2.0, 3.0); });
        std_peer(row, std::uniform_real_distribution<double>(-2.0, 3.0));
        boost_peer(row, boost::random::uniform_real_distribution<double>(-2.0, 3.0));
    }

    for (const char *fn : {"simul_discr_uniform", "integerrng"}) {
        Row row(fn, "a=1, b=6");
        if (fn[0] == 's')
            row.run(kOurs, [] {
                return [] {
                    int k;
                    simul_discr_uniform(&k, 1, 6);
                    return k;
                };
            });
        else
            row.run(kOurs, [] { return [] { return integerrng(1, 6); }; });
        // gsl_rng_uniform_int(r, 6) gives 0 to 5, so adding 1 maps it to the range 1 to 6 of the
        // other cases.
        gsl_peer(row, [](gsl_rng *r) { return 1 + static_cast<int>(gsl_rng_uniform_int(r, 6)); });
        std_peer(row, std::uniform_int_distribution<int>(1, 6));
        boost_peer(row, boost::random::uniform_int_distribution<int>(1, 6));
    }

    {
        // With a 32-bit int this range holds 2^32 values, twice the 2^31 that one rand() call can
        // tell apart, so a single call cannot cover it.
        Row row("simul_discr_uniform", "a=INT_MIN, b=INT_MAX");
        row.run(kOurs, [] {
            return [] {
                int k;
                simul_discr_uniform(&k, INT_MIN, INT_MAX);
                return k;
            };
        });
        row.lacks(kGsl,
                  "gsl_rng_uniform_int takes at most the engine's range (2^31 values on rand())");
        std_peer(row, std::uniform_int_distribution<int>(INT_MIN, INT_MAX));
        boost_peer(row, boost::random::uniform_int_distribution<int>(INT_MIN, INT_MAX));
    }
}

}  // namespace suite
