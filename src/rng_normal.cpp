// Standard normal variates by Marsaglia's polar method (Marsaglia and Bray,
// 1964), with the second variate of each pair held for the next request.
#include "variates.h"

#include <atomic>
#include <cmath>
#include <limits>

#include <sys/single_threaded.h>

#include "pair_cache.h"
#include "uniform_source.h"

namespace {

constexpr double kNoneHeld = std::numeric_limits<double>::quiet_NaN();

// The pair cache, shared by every generator that draws a normal: the held
// variate, or a NaN while none is held (every polar variate is finite). The
// flag and the value are one word so that taking the variate is a single
// exchange: callers that draw from several threads at once, against the
// rule, never receive the same variate. It is empty at load, never emptied
// by anyone but simul_std_normal (and the state interface, which saves and
// restores it), and survives setseedrng.
std::atomic<double> normalrng_polar_AN{kNoneHeld};

static_assert(std::atomic<double>::is_always_lock_free,
              "the pair cache must not need a lock or libatomic");

// The held variate, taken out of the cache, or a NaN. An empty cache (every
// second call) is seen by a plain load. A process with one thread cannot be
// raced, so it clears the cache with a plain store and spares the locked
// exchange, which costs about a tenth of a call.
double take_held_variate()
{
    const double held = normalrng_polar_AN.load(std::memory_order_relaxed);
    if (std::isnan(held))
        return held;
    if (__libc_single_threaded) {
        normalrng_polar_AN.store(kNoneHeld, std::memory_order_relaxed);
        return held;
    }
    return normalrng_polar_AN.exchange(kNoneHeld, std::memory_order_relaxed);
}

}  // namespace

double variates_internal::held_normal()
{
    return normalrng_polar_AN.load(std::memory_order_relaxed);
}

void variates_internal::hold_normal(double held)
{
    normalrng_polar_AN.store(held, std::memory_order_relaxed);
}

void simul_std_normal(double *out)
{
    const double held = take_held_variate();
    if (!std::isnan(held)) {
        *out = held;
        return;
    }
    double x, y, s;
    do {
        const double u1 = variates_internal::draw_uniform();
        x = u1 + u1 - 1.0;
        const double u2 = variates_internal::draw_uniform();
        y = u2 + u2 - 1.0;
        s = x * x + y * y;
    } while (s >= 1.0 || s == 0.0);
    const double f = std::sqrt((std::log(s) * -2.0) / s);
    normalrng_polar_AN.store(x * f, std::memory_order_relaxed);
    *out = y * f;
}

double normalrng(void)
{
    double z;
    simul_std_normal(&z);
    return z;
}

void simul_normal(double *out, double mean, double sd)
{
    simul_std_normal(out);
    *out = sd * *out + mean;
}
