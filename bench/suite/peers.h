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

// A distribution with a set-up made by make() afresh on every call, as a
// caller whose parameters change from call to call makes it.
template <class Native, class Make>
void afresh_peers(Row &row, const char *on_rand, const char *native, Make make)
{
    row.run(on_rand, [make] {
        return [make, e = RandEngine{}]() mutable {
            auto d = make();
            return d(e);
        };
    });
    row.run(native, [make] {
        return [make, e = Native{}]() mutable {
            auto d = make();
            return d(e);
        };
    });
}

template <class Make>
void std_afresh(Row &row, Make make)
{
    afresh_peers<std::mt19937>(row, kStd, kStdNative, make);
}

template <class Make>
void boost_afresh(Row &row, Make make)
{
    afresh_peers<boost::random::mt19937>(row, kBoost, kBoostNative, make);
}

// For the generators that keep nothing between calls (gamma, beta,
// chi-squared, the discrete draw): the peers made afresh on every call, as
// the library computes its set-up on every call, and for context also made
// once and kept ("std.kept", ...).
template <class Native, class Make>
void per_call_peers(Row &row, const char *on_rand, const char *native, Make make)
{
    afresh_peers<Native>(row, on_rand, native, make);
    const std::string kept = std::string(on_rand) + ".kept";
    row.run(kept, [make] { return [d = make(), e = RandEngine{}]() mutable { return d(e); }; });
    row.context(kept, "distribution object made once and kept, on rand()");
}

template <class Make>
void std_per_call(Row &row, Make make)
{
    per_call_peers<std::mt19937>(row, kStd, kStdNative, make);
}

template <class Make>
void boost_per_call(Row &row, Make make)
{
    per_call_peers<boost::random::mt19937>(row, kBoost, kBoostNative, make);
}

// The same, for a draw that takes the engine: draw(engine&).
template <class Draw>
void std_draw_peer(Row &row, Draw draw)
{
    row.run(kStd, [draw] { return [draw, e = RandEngine{}]() mutable { return draw(e); }; });
    row.run(kStdNative,
            [draw] { return [draw, e = std::mt19937{}]() mutable { return draw(e); }; });
}

inline void lacks_all(Row &row, const std::string &why)
{
    row.lacks(kGsl, why).lacks(kStd, why).lacks(kBoost, why);
}

}  // namespace suite

#endif
