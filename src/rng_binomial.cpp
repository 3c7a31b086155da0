// Binomial counts by sequential inversion from 0, the probabilities produced
// by their ratio recurrence, while (1 - p)^n is a normal double; a call that
// repeats the last parameters of its thread finds the same count by a search
// over the running sums kept from earlier calls. Beyond that, where
// inversion from 0 cannot start, the BTPE rejection method of
// Kachitvichyanukul and Schmeiser, "Binomial random variate generation",
// Communications of the ACM 31 (1988) 216-222; or, when n * min(p, 1 - p) is
// below 30, inversion of the mirrored count n - X with success probability
// 1 - p.
#include "variates.h"

#include <cmath>

#include "stirling.h"
#include "uniform_source.h"

using variates_internal::draw_uniform;

namespace {

// Below this probability of 0 inversion from 0 is not used: the
// probabilities it starts from are subnormal or zero.
constexpr double kSmallestNormal = 0x1p-1022;

// Past this n * p the probability of 0 is surely not a normal double:
// log(1 - p) <= -p, and rounding 1 - p moves n * p by less than 1e-9, so
// (1 - p)^n < exp(-719), far below 2^-1022. The pow() that would say so is
// spared.
constexpr double kSurelyBeyondInversion = 720.0;

// -log of the smallest normal double, 1022 log 2, and a margin far wider
// than the rounding of n log(1 - p) (a few units in the last place of about
// 708) and the error of pow(): where n log(1 - p) lies beyond the limit by
// more than it, pow() cannot fall on the other side.
constexpr double kMinusLogSmallestNormal = 708.3964185322641;
constexpr double kMinusLogMargin = 0x1p-20;

// For p <= 0.5, up to this n * p the probability of 0 is normal, but for
// the rounding of 1 - p: there -log(1 - p) <= 2 log(2) p, and
// 1022 log(2) / (2 log(2)) = 511.
constexpr double kNormalUpToHalf = 511.0;

// BTPE serves n * min(p, 1 - p) from here up.
constexpr double kBtpeSmallestMean = 30.0;

// The inversion walk of the last (n, p) this thread drew by inversion: the
// running sums F of the probabilities of 0, 1, 2, ... as far as a uniform
// has needed them. They are the same bits on every call with these
// parameters, so a repeated call finds its count by a search over them and
// walks on only past the last sum kept. The first kKeptSums sums are kept:
// that covers every walk of the inversion range (it ends by about mean + 9
// standard deviations, below 1000), and a walk past it goes on from the
// last kept sum without keeping more. Zero-initialised: n = 0 never comes
// here, so nothing is kept at first.
constexpr int kKeptSums = 1024;

struct KeptWalk {
    int n;
    double p, q;
    int last;            // sums[0..last] are kept
    bool ended;          // and the walk stops at last: k = n, or F stopped growing
    double probability;  // the probability of the count last
    double sums[kKeptSums];
};

thread_local KeptWalk kept_walk;

// This thread's walk, reached only through a call the compiler may not see
// into, so that no vector register holds a value across the access. Where
// the library is loaded by dlopen, a thread's first access has the loader
// allocate its block with malloc, and the loader of some glibc releases
// (2.36 among them) lets that call overwrite the vector registers, which
// code around a descriptor-based access is compiled to trust: the first
// draw of every thread came out wrong or never ended.
#if defined(__clang__)
[[gnu::noinline]]
#else
[[gnu::noipa]]
#endif
KeptWalk &
this_threads_walk()
{
    return kept_walk;
}

// The first index k of sums[0..count) with !(u > sums[k]), or count if
// there is none; sums must not decrease. The halving goes by a conditional
// move, not a branch on u, so a random u costs no mispredicted branches.
int first_sum_not_below(const double *sums, int count, double u)
{
    const double *base = sums;
    while (count > 1) {
        const int half = count / 2;
        base = base[half] < u ? base + half : base;
        count -= half;
    }
    return static_cast<int>(base - sums) + (*base < u);
}

// One step of the walk from count k - 1 to k. This order of operations
// fixes the last bit of every sum, and so the count at every tie.
inline double next_probability(double probability, int k, double n_plus_one, double p, double q)
{
    double factor = (n_plus_one - k) / k;
    factor = factor * p;
    factor = factor / q;
    return probability * factor;
}

// The walk on from count k, whose probability and running sum are given,
// while u > F: a u equal to a running sum stops there. Past the mode a
// probability too small to change F means no later one can: the walk stops
// there, and at k = n, where the steps as written would go on for ever. The
// sums it passes up to count last_kept are kept. Returns the count and
// leaves in total the running sum there.
inline int walk_on(KeptWalk &walk, double u, int n, double p, double q, int k, double probability,
                   double running_sum, int last_kept, double *total)
{
    const double n_plus_one = static_cast<double>(n) + 1.0;
    double *const sums = walk.sums;
    bool stopped = false;
    while (u > running_sum && k < last_kept) {
        ++k;
        probability = next_probability(probability, k, n_plus_one, p, q);
        const double before = running_sum;
        running_sum = running_sum + probability;
        sums[k] = running_sum;
        if (running_sum == before) {
            stopped = true;
            break;
        }
    }
    if (k > walk.last) {
        walk.last = k;
        walk.probability = probability;
        walk.ended = stopped || k == n;
    }
    while (!stopped && u > running_sum && k < n) {
        ++k;
        probability = next_probability(probability, k, n_plus_one, p, q);
        const double before = running_sum;
        running_sum = running_sum + probability;
        stopped = running_sum == before;
    }
    *total = running_sum;
    return k;
}

// The count the walk from 0 gives for u, by a search over the kept sums
// where they reach u, and on from the last of them where they do not.
int count_for(KeptWalk &walk, double u, double *total)
{
    const int last = walk.last;
    if (!(u > walk.sums[last])) {
        const int k = first_sum_not_below(walk.sums, last + 1, u);
        *total = walk.sums[k];
        return k;
    }
    if (walk.ended) {
        *total = walk.sums[last];
        return last;
    }
    const int n = walk.n;
    return walk_on(walk, u, n, walk.p, walk.q, last, walk.probability, walk.sums[last],
                   n < kKeptSums - 1 ? n : kKeptSums - 1, total);
}

bool is_kept(const KeptWalk &walk, int n, double p)
{
    return walk.n == n && walk.p == p;
}

// Inversion with one uniform. Rounding can leave the computed probabilities
// summing to less than u (at very large n, by up to about n * 2^-54); that
// shortfall is then spread over the counts in proportion to their computed
// probabilities by a second walk with u mapped into (0, total).
int finish_inversion(KeptWalk &walk, double u, int k, double total)
{
    if (!(u > total))
        return k;
    const double u_within_total = (u - total) / (1.0 - total) * total;
    return count_for(walk, u_within_total, &total);
}

int binomial_by_kept_inversion(KeptWalk &walk)
{
    const double u = draw_uniform();
    double total;
    const int k = count_for(walk, u, &total);
    return finish_inversion(walk, u, k, total);
}

// New parameters, in the place of those kept: the walk as it always was,
// keeping nothing but its start, so that parameters that change on every
// call cost what they cost without keeping; a second call with them keeps
// the sums it walks past. The uniform is drawn before anything is stored:
// rand() takes a lock, which waits for every store before it, and so would
// wait for the pow() whose result is stored.
int binomial_by_new_inversion(KeptWalk &walk, int n, double p, double q, double probability_of_zero)
{
    const double u = draw_uniform();
    walk.n = n;
    walk.p = p;
    walk.q = q;
    walk.last = 0;
    walk.ended = false;
    walk.probability = probability_of_zero;
    walk.sums[0] = probability_of_zero;
    double total;
    const int k = walk_on(walk, u, n, p, q, 0, probability_of_zero, probability_of_zero, 0, &total);
    return finish_inversion(walk, u, k, total);
}

// The last acceptance test of BTPE: v <= f(y) / f(mode). Far from the mode
// (20 < |y - mode| < npq / 2 - 1) a squeeze on log f(y) / f(mode) decides
// most points and Stirling's formula the rest; near it, or in the far tails,
// the ratio is formed by the recurrence of the probabilities.
bool btpe_accepts(double v, double y, double mode, double n, double r, double q, double npq)
{
    const double distance = std::fabs(y - mode);
    if (distance <= 20.0 || distance >= npq / 2.0 - 1.0) {
        const double odds = r / q;
        const double a = odds * (n + 1.0);
        double ratio = 1.0;
        if (mode < y) {
            for (double i = mode + 1.0; i <= y; i += 1.0)
                ratio *= a / i - odds;
        } else {
            for (double i = y + 1.0; i <= mode; i += 1.0)
                ratio /= a / i - odds;
        }
        return v <= ratio;
    }
    const double log_v = std::log(v);
    const double rho =
        (distance / npq) * ((distance * (distance / 3.0 + 0.625) + 1.0 / 6.0) / npq + 0.5);
    const double t = -distance * distance / (2.0 * npq);
    if (log_v < t - rho)
        return true;
    if (log_v > t + rho)
        return false;
    // log f(y) / f(mode) by Stirling's formula for the four factorials. The
    // logarithms of ratios near 1 are taken with log1p: at n near 2^31 the
    // plain quotients would lose the last seven digits.
    using variates_internal::log_gamma_stirling_remainder;
    const double x1 = y + 1.0;
    const double f1 = mode + 1.0;
    const double z = n + 1.0 - mode;
    const double w = n - y + 1.0;
    const double log_ratio = (mode + 0.5) * std::log1p((mode - y) / x1) +
                             (n - mode + 0.5) * std::log1p((y - mode) / w) +
                             (y - mode) * std::log(w * r / (x1 * q)) +
                             log_gamma_stirling_remainder(f1) + log_gamma_stirling_remainder(z) -
                             log_gamma_stirling_remainder(x1) - log_gamma_stirling_remainder(w);
    return log_v <= log_ratio;
}

// BTPE for r <= 0.5 and n * r >= 30: a triangle, two parallelograms and two
// exponential tails over the probabilities scaled to 1 at the mode. Two
// uniforms per trial; about 1.1 to 1.6 trials on average.
int binomial_by_btpe(int trials, double r)
{
    const double n = trials;
    const double q = 1.0 - r;
    const double npq = n * r * q;
    const double mode_real = n * r + r;
    const double mode = std::floor(mode_real);
    const double p1 = std::floor(2.195 * std::sqrt(npq) - 4.6 * q) + 0.5;
    const double x_mode = mode + 0.5;
    const double x_left = x_mode - p1;
    const double x_right = x_mode + p1;
    const double c = 0.134 + 20.5 / (15.3 + mode);
    double a = (mode_real - x_left) / (mode_real - x_left * r);
    const double lambda_left = a * (1.0 + 0.5 * a);
    a = (x_right - mode_real) / (x_right * q);
    const double lambda_right = a * (1.0 + 0.5 * a);
    const double p2 = p1 * (1.0 + c + c);
    const double p3 = p2 + c / lambda_left;
    const double p4 = p3 + c / lambda_right;

    for (;;) {
        const double u = draw_uniform() * p4;
        double v = draw_uniform();
        double y;
        if (u <= p1) {
            // The triangle lies under the probabilities: accepted at once.
            return static_cast<int>(std::floor(x_mode - p1 * v + u));
        }
        if (u <= p2) {
            const double x = x_left + (u - p1) / c;
            v = v * c + 1.0 - std::fabs(x - x_mode) / p1;
            if (v > 1.0)
                continue;
            y = std::floor(x);
        } else if (u <= p3) {
            y = std::floor(x_left + std::log(v) / lambda_left);
            if (y < 0.0)
                continue;
            v = v * (u - p2) * lambda_left;
        } else {
            y = std::floor(x_right - std::log(v) / lambda_right);
            if (y > n)
                continue;
            v = v * (u - p3) * lambda_right;
        }
        if (btpe_accepts(v, y, mode, n, r, q, npq))
            return static_cast<int>(y);
    }
}

// A quick look whether (1 - p)^n = q^n, p in (0, 1), may lie below the
// smallest normal double, which lets most parameters of the inversion range
// pass on at a compare or two; it may let through powers that are normal,
// and one that it misses still meets the pow(). By -log q <= (1 - q) / q,
// and for p <= 0.5 by -log(1 - p) <= min(2 log(2) p, p + p^2).
inline bool may_be_below_smallest_normal(double mean, double p, double q)
{
    if (p > 0.5)
        return mean > kMinusLogSmallestNormal * q;
    return mean > kNormalUpToHalf && mean * (1.0 + p) > kMinusLogSmallestNormal;
}

// (1 - p)^n = q^n surely below the smallest normal double, told without
// the pow(), whose result would be subnormal and which then costs several
// times as much: -log q = 2 artanh(u) for u = (1 - q) / (1 + q), of which
// the first terms of the series, 2 (u + u^3 / 3 + u^5 / 5 + u^7 / 7), are a
// bound from below; at p = 0.5 that bound is within 2e-5 of log 2, so that
// every n from 1023 on is told here. Where it cannot tell, the pow() does.
// 1 - q is exact: q = 1 - p rounded, and q >= 0.5 or q = 1 - p exactly.
// The terms are grouped so that few operations wait on one another.
bool surely_below_smallest_normal(int n, double q)
{
    const double u = (1.0 - q) / (1.0 + q);
    const double u2 = u * u;
    const double series = (1.0 + u2 * (1.0 / 3.0)) + (u2 * u2) * (1.0 / 5.0 + u2 * (1.0 / 7.0));
    return (static_cast<double>(n) * 2.0 * u) * series > kMinusLogSmallestNormal + kMinusLogMargin;
}

int binomial_beyond_inversion(int n, double p, double q);

// Where inversion from 0 may start: by the kept sums when this thread's
// last inversion had these parameters, else by the walk if (1 - p)^n is a
// normal double. Out of line, so that the values it keeps across its calls
// cost the BTPE path nothing.
[[gnu::noinline]] int binomial_within_reach(int n, double p)
{
    KeptWalk &walk = this_threads_walk();
    if (is_kept(walk, n, p))
        return binomial_by_kept_inversion(walk);
    const double q = 1.0 - p;
    const double probability_of_zero = std::pow(q, static_cast<double>(n));
    if (probability_of_zero >= kSmallestNormal)
        return binomial_by_new_inversion(walk, n, p, q, probability_of_zero);
    return binomial_beyond_inversion(n, p, q);
}

// Outside the reach of inversion from 0: BTPE, or inversion of the mirrored
// count when the smaller of p and 1 - p gives a small mean, where (1 - r)^n
// is always a normal double and inversion starts. For p >= 0.5, 1 - p is
// exact and so is 1 - (1 - p).
int binomial_beyond_inversion(int n, double p, double q)
{
    const bool mirrored = p > 0.5;
    const double r = mirrored ? q : p;
    const int count = n * r < kBtpeSmallestMean ? binomial_within_reach(n, r)
                                                : binomial_by_btpe(n, r);
    return mirrored ? n - count : count;
}

}  // namespace

void simul_binomial(int *out, int n, double p)
{
    // Counts that need no search still consume their one uniform.
    if (n <= 0 || !(p > 0.0)) {  // p <= 0 and NaN p: the steps give 0
        (void)draw_uniform();
        *out = 0;
        return;
    }
    if (p >= 1.0) {
        (void)draw_uniform();
        *out = n;
        return;
    }
    const double q = 1.0 - p;
    const double mean = static_cast<double>(n) * p;
    if (mean > kSurelyBeyondInversion ||
        (may_be_below_smallest_normal(mean, p, q) && surely_below_smallest_normal(n, q)))
        *out = binomial_beyond_inversion(n, p, q);
    else
        *out = binomial_within_reach(n, p);
}

int binomialrng(int n, double p)
{
    int count;
    simul_binomial(&count, n, p);
    return count;
}
