// The peers and their two sources: the rand() source drawn exactly as the
// library draws it (rand() scaled by 2^-31, drawn again on 0), and each
// peer's own Mersenne Twister.
#ifndef VARIATES_BENCH_PEERS_H
#define VARIATES_BENCH_PEERS_H

#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>

#include <boost/random/mersenne_twister.hpp>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "harness.h"

namespace suite {

// A uniform random bit generator over rand(), for <random> and Boost.Random:
// 31 bits a call.
struct RandEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return RAND_MAX; }
    result_type operator()() { return static_cast<result_type>(std::rand()); }
};

// A gsl_rng whose uniforms are the library's: rand() * 2^-31, again on 0.
gsl_rng *gsl_on_rand();
// GSL's default engine, mt19937.
gsl_rng *gsl_native();

inline const char *const kGsl = "gsl";
inline const char *const kStd = "std";
inline const char *const kBoost = "boost";
inline const char *const kGslNative = "gsl.mt19937";
inline const char *const kStdNative = "std.mt19937";
inline const char *const kBoostNative = "boost.mt19937";

// GSL on both sources: draw(gsl_rng *) makes one call.
template <class Draw>
void gsl_peer(Row &row, Draw draw)
{
    row.run(kGsl, [draw] { return [draw, r = gsl_on_rand()]() mutable { return draw(r); }; });
    row.run(kGslNative, [draw] { return [draw, r = gsl_native()]() mutable { return draw(r); }; });
}

// A <random> or Boost.Random distribution object on both sources; the
// object is kept across calls, as a caller would keep it (std's normal
// keeps the second variate of a pair in it).
template <class Dist, class Native>
void engine_peers(Row &row, const char *on_rand, const char *native, Dist dist)
{
    row.run(on_rand, [dist] { return [d = dist, e = RandEngine{}]() mutable { return d(e); }; });
    row.run(native, [dist] { return [d = dist, e = Native{}]() mutable { return d(e); }; });
}

template <class Dist>
void std_peer(Row &row, Dist dist)
{
    engine_peers<Dist, std::mt19937>(row, kStd, kStdNative, dist);
}

template <class Dist>
void boost_peer(Row &row, Dist dist)
{
    engine_peers<Dist, boost::random::mt19937>(row, kBoost, kBoostNative, dist);
}

// The same, for a draw that takes the engine: draw(engine&).
template <class Draw>
void std_draw_peer(Row &row, Draw draw)
{
    row.run(kStd, [draw] { return [draw, e = RandEngine{}]() mutable { return draw(e); }; });
    row.run(kStdNative, [draw] { return [draw, e = std::mt19937{}]() mutable { return draw(e); }; });
}

inline void lacks_all(Row &row, const std::string &why)
{
    row.lacks(kGsl, why).lacks(kStd, why).lacks(kBoost, why);
}

}  // namespace suite

#endif
