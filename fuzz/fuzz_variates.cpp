// libFuzzer harness over every exported function. The bytes choose a
// function and its arguments; after the call the harness checks what must
// hold for any argument: outputs stay inside the caller's arrays, read-only
// inputs are not written, counts lie in their range, designs are Latin, and
// the sizes that write nothing write and draw nothing, the state functions
// draw nothing and refuse without a trace. A call that does not return is
// caught by libFuzzer's -timeout.
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <type_traits>
#include <vector>

#include "fuzz_input.h"
#include "guarded.h"
#include "variates.h"
#include "variates_functions.h"

namespace {

// Runs one library call per input and aborts when a checked property fails. LLVMFuzzerTestOneInput
// wraps the bytes in a FuzzInput, and fuzz_one picks the function, seeds the generator, decodes
// the arguments, makes the call and checks the result, handing matrix and state functions to
// fuzz_matrix and fuzz_state and those without a case to the kGeneric table. Array arguments live
// in Guarded buffers, which show stray writes. This counter is raised by the rand() defined at the
// end and is not reset between inputs, so checks compare it with a value taken just before the
// call.
long rand_calls = 0;

// One enumerator per exported function. The switch in fuzz_one has a case
// for each function with invariants of its own; a function without one
// whose arguments are all numbers (besides a simul form's output) is called
// generically, and any other stops the fuzzing, naming it.
#define VARIATES_ENUMERATOR(c_name, family, kind) c_name,
#define VARIATES_NAME(c_name, family, kind) #c_name,
// The enumerators, kFunctionNames and kGeneric all expand the same list, so one index means the
// same function in all three. Casts between int and Fn rely on that.
enum class Fn { VARIATES_FUNCTIONS(VARIATES_ENUMERATOR) };
constexpr const char *kFunctionNames[] = {VARIATES_FUNCTIONS(VARIATES_NAME)};
constexpr int kFunctionCount = sizeof kFunctionNames / sizeof kFunctionNames[0];

// The seed corpus names its function first ("simul_gamma\0..."), so adding a
// function to the list moves none of it; other inputs pick one by a byte.
Fn choose_function(FuzzInput &in)
{
    // A name that does not match leaves the input where it was, so every try starts at the same
    // byte.
    for (int i = 0; i < kFunctionCount; ++i)
        if (in.take(kFunctionNames[i]))
            return static_cast<Fn>(i);
    // The remainder keeps the cast within the enumerators. An empty input reads byte 0 and so
    // picks the first function.
    return static_cast<Fn>(in.byte() % kFunctionCount);
}

// Aborting makes libFuzzer record the input as a crash, and unlike assert it does not depend on
// NDEBUG.
void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

constexpr int kMaxVector = 256;
// Bounds the time of reservoir sampling, which takes one uniform for each of N - n candidates.
constexpr int kMaxPopulation = 1 << 20;
constexpr int kMaxDimension = 12;
constexpr int kMaxComponents = 4;
// Bounds the normals drawn for chi-squared and for the Wishart diagonals, where each degree of
// freedom costs one.
constexpr int kMaxDegrees = 4096;

// Allocates one entry even for a count of 0 or less, so data() has an element to point at. Filling
// through set records the values as the initial ones; untouched() then compares bytes, so NaN
// entries equal themselves.
Guarded<double> reals(FuzzInput &in, int count)
{
    Guarded<double> g(static_cast<std::size_t>(std::max(count, 1)));
    for (std::size_t i = 0; i < g.count(); ++i)
        g.set(i, in.real());
    return g;
}

bool in_range(int k, int lo, int hi)
{
    return lo <= k && k <= hi;
}

// NaN fails both comparisons and so counts as invalid.
bool valid_gamma(double shape, double rate)
{
    return shape > 0 && rate > 0;
}

// Serves the inverse gamma too, with its scale passed as rate, since both share the same range and
// the same rule for invalid parameters. The test !(x < 0) lets 0, infinity and NaN pass for valid
// ones.
void check_gamma_like(double x, double shape, double rate, long drawn)
{
    if (valid_gamma(shape, rate))
        require(!(x < 0), "gamma variate below 0");
    else
        require(std::isnan(x) && drawn == 0,
                "invalid gamma parameters must give NaN, nothing drawn");
}

// Covers the three documented cases: a = 2, b = 5 must give 2..5; a = 5, b = 4 must give 5; a = 5,
// b = 1 must give 2..4. In the last branch b < a - 1, so neither b + 1 nor a - 1 can overflow.
void check_discrete_uniform(int k, int a, int b)
{
    if (a <= b)
        require(in_range(k, a, b), "integer outside a..b");
    else if (static_cast<long long>(b) == static_cast<long long>(a) - 1)
        require(k == a, "empty width must give a");
    else
        require(in_range(k, b + 1, a - 1), "reversed integer range");
}

void check_truncated_normal(double x, double mean, double sd, double lower, double upper)
{
    if (!(sd > 0 && lower <= upper && std::isfinite(mean) && std::isfinite(sd)) ||
        std::isnan(lower) || std::isnan(upper) || (lower == upper && std::isinf(lower)))
        return;  // no meaningful variate: documented as NaN
    // Scaling the standardised variate back rounds, so a result may miss a bound slightly. With
    // mean 0, sd 1 and bounds -2 and 3 the slack is 1e-9 + 3e-12.
    const double tolerance =
        1e-9 * (std::fabs(mean) + sd) + 1e-12 * std::max(std::fabs(lower), std::fabs(upper));
    // Both comparisons are false for a NaN x, so a NaN returned for valid parameters counts as
    // outside.
    const bool inside = x >= lower - tolerance && x <= upper + tolerance;
    // Printed before require aborts; 17 significant digits are enough to recover each double
    // exactly.
    if (!inside)
        std::fprintf(stderr, "mean %.17g sd %.17g lower %.17g upper %.17g gave %.17g\n", mean, sd,
                     lower, upper, x);
    require(inside, "truncated normal outside bounds");
}

// In each dimension the n coordinates fall into n equal strata. No stratum hit twice means every
// one is hit once, which is the Latin property. With n = 4, 0.6 and 0.7 both land in stratum 2 and
// fail.
void check_latin(Guarded<double> &X, int n, int d)
{
    for (int j = 0; j < d; ++j) {
        std::vector<int> seen(n, 0);
        for (int k = 0; k < n; ++k) {
            const double x = X[static_cast<std::size_t>(k) * d + j];
            // Must come before the stratum is computed: it stops NaN and values outside the
            // interval, which could not be converted to a valid index.
            require(x > 0 && x < 1, "design coordinate outside (0, 1)");
            // For x just below 1 the product x * n can round up to n; min keeps the index inside
            // seen.
            const int stratum = std::min(n - 1, static_cast<int>(std::floor(x * n)));
            require(seen[stratum]++ == 0, "design not Latin");
        }
    }
}

void check_sample(Guarded<int> &out, int N, int n, bool ordered)
{
    // Works on a copy because the duplicate check sorts, which would destroy the order tested in
    // the loop. The caller passes n of at least 1.
    std::vector<int> values(out.data(), out.data() + n);
    for (int k = 0; k < n; ++k) {
        require(in_range(values[k], 1, N), "sampled index outside 1..N");
        if (ordered && k > 0)
            require(values[k - 1] < values[k], "ordered sample not increasing");
    }
    std::sort(values.begin(), values.end());
    // After sorting, equal indices are neighbours, so one pass finds a repeat.
    require(std::adjacent_find(values.begin(), values.end()) == values.end(),
            "index sampled twice");
}

void fuzz_matrix(FuzzInput &in, Fn which)
{
    const int n = in.size(kMaxDimension);
    // Mostly one of the two valid selectors, 121 (upper) or 122 (lower); about a third of the
    // inputs give an arbitrary int to reach the error path.
    const int uplo = in.byte() % 3 == 0 ? in.integer() : (in.byte() % 2 ? 121 : 122);
    // Draws grow linearly with nu up to 2^31; past that (and for +inf) the
    // diagonals take one gamma variate each.
    double nu = in.real();
    // NaN fails both comparisons and is kept. 5000.5 becomes 904.5: fmod preserves the fraction
    // and the sign.
    if (std::fabs(nu) > kMaxDegrees && std::fabs(nu) < 0x1p31)
        nu = std::fmod(nu, kMaxDegrees);
    const std::size_t cells = static_cast<std::size_t>(std::max(n, 1)) * std::max(n, 1);
    Guarded<double> scale = reals(in, static_cast<int>(cells));
    // Not filled from the input: both hold the pattern Guarded starts with, so untouched() tells
    // whether the call wrote anything.
    Guarded<double> out(cells), factor(cells);
    const long before = rand_calls;
    if (which == Fn::simul_chol_wishart)
        simul_chol_wishart(factor.data(), scale.data(), n, uplo, nu);
    else if (which == Fn::simul_wishart)
        simul_wishart(out.data(), factor.data(), scale.data(), n, uplo, nu);
    else
        simul_invwishart(out.data(), factor.data(), scale.data(), n, uplo, nu);
    require(scale.untouched(), "scale written");
    require(out.guards_intact() && factor.guards_intact(), "write outside a matrix");
    // n may be negative here; cells was still at least 1, so the pointers were valid and any write
    // would show.
    if (n < 1)
        require(out.untouched() && factor.untouched() && rand_calls == before,
                "n < 1 must draw and write nothing");
}

using StateBytes = std::vector<unsigned char>;

// Saves the current stream as a value that can be compared with ==. Saving leaves the stream
// alone, so checks may call this at any point.
StateBytes live_state()
{
    StateBytes s(VARIATES_STATE_SIZE);
    require(variates_save_state(s.data(), VARIATES_STATE_SIZE) == VARIATES_STATE_OK,
            "save refused");
    return s;
}

// Copies the state without the guard zones, so it compares directly with live_state().
StateBytes bytes_of(Guarded<unsigned char> &buffer)
{
    return StateBytes(buffer.data(), buffer.data() + VARIATES_STATE_SIZE);
}

// A state saved a few draws back (a normal held or not), with bytes the
// input chooses overwritten, in a buffer with guards.
Guarded<unsigned char> offered_state(FuzzInput &in)
{
    if (in.byte() % 2)
        normalrng();
    // Saved before the uniforms are drawn, so the offered state usually lies behind the live one
    // and a restore or swap has a visible effect.
    const StateBytes saved = live_state();
    for (int draws = in.byte() % 8; draws > 0; --draws)
        uniformrng();
    Guarded<unsigned char> buffer(VARIATES_STATE_SIZE);
    for (int i = 0; i < VARIATES_STATE_SIZE; ++i)
        buffer.set(i, saved[i]);
    for (int edits = in.byte() % 4; edits > 0; --edits) {
        // One byte reaches only 256 offsets, so a second supplies the lowest bit: high 200 and low
        // 1 give offset 401.
        const int high = in.byte(), low = in.byte() % 2;  // 512 places
        // set also updates the remembered contents, so untouched() later means equal to the edited
        // state, not to the saved one.
        buffer.set((high << 1 | low) % VARIATES_STATE_SIZE, in.byte());
    }
    return buffer;
}

// The state functions draw nothing and write only their state; a refusal
// leaves the live stream and the state as they were; an accepted state is
// exactly what a save of the stream it gives writes.
void fuzz_state(FuzzInput &in, Fn which)
{
    // Seven times in eight the exact size, so that most calls get past the size check. Other
    // values may exceed the buffer, which is allowed because only the first VARIATES_STATE_SIZE
    // bytes are used.
    const int size = in.byte() % 8 == 0 ? in.integer() : VARIATES_STATE_SIZE;
    Guarded<unsigned char> buffer = offered_state(in);
    // Both copies are taken before the call, since a swap overwrites the buffer and the live
    // stream. The draw count follows them because offered_state itself draws.
    const StateBytes offered = bytes_of(buffer);
    const StateBytes live = live_state();
    const long before = rand_calls;
    int code = VARIATES_STATE_OK;
    switch (which) {
    case Fn::variates_save_state:
        code = variates_save_state(buffer.data(), size);
        break;
    case Fn::variates_restore_state:
        code = variates_restore_state(buffer.data(), size);
        break;
    case Fn::variates_swap_state:
        code = variates_swap_state(buffer.data(), size);
        break;
    case Fn::variates_seed_state:
        code = variates_seed_state(buffer.data(), size, in.integer());
        break;
    default: {  // variates_derive_state
        // Counts can be 0 or negative, which reaches the argument checks, but never exceed 8, the
        // length of both vectors.
        const int entropy_words = in.size(8), key_words = in.size(8);
        std::vector<unsigned int> entropy(8), key(8);
        for (unsigned int &word : entropy)
            word = static_cast<unsigned int>(in.integer());
        for (unsigned int &word : key)
            word = static_cast<unsigned int>(in.integer());
        code = variates_derive_state(buffer.data(), size, entropy.data(), entropy_words, key.data(),
                                     key_words);
        break;
    }
    }
    require(rand_calls == before, "a state function drew");
    require(buffer.guards_intact(), "a state function wrote outside the state");
    if (code != VARIATES_STATE_OK) {
        // Refusal codes are negative, so the range runs from ARGUMENT (-6) up to TOO_SMALL (-1).
        require(code >= VARIATES_STATE_ARGUMENT && code <= VARIATES_STATE_TOO_SMALL,
                "unknown code");
        require(buffer.untouched() && live_state() == live, "a refusal changed something");
        return;
    }
    require(size >= VARIATES_STATE_SIZE, "a short buffer accepted");
    const StateBytes written = bytes_of(buffer);
    if (which == Fn::variates_save_state)
        require(written == live, "a save is not the live stream");
    else if (which == Fn::variates_restore_state)
        require(live_state() == offered, "a restored state saves otherwise");
    else if (which == Fn::variates_swap_state)
        require(written == live && live_state() == offered, "a swap did not exchange");
    else {
        // Must precede the restore below, which moves the live stream onto the written state and
        // would make this comparison meaningless.
        require(live_state() == live, "a seeded or derived state moved the live stream");
        require(variates_restore_state(written.data(), VARIATES_STATE_SIZE) == VARIATES_STATE_OK &&
                    live_state() == written,
                "a seeded or derived state does not restore");
    }
}

// The generic call: each argument a number from the input, taken in order
// (a braced list is evaluated left to right), a simul form's output a local.
template <class T>
T number(FuzzInput &in)
{
    // if constexpr picks the reader by type, so a double parameter gets the special reals and an
    // int parameter the special ints.
    if constexpr (std::is_floating_point_v<T>)
        return in.real();
    else
        return in.integer();
}

// True when no parameter is a pointer or other non-number; an empty parameter list counts as true.
template <class R, class... A>
constexpr bool takes_numbers(R (*)(A...))
{
    return (std::is_arithmetic_v<A> && ...);
}

// Overload resolution prefers this more specialised form for void functions whose first parameter
// is a pointer. The type does not tell a single output from an array: simul_permutation(int *,
// int) qualifies as well, so functions that write arrays need a case of their own in fuzz_one.
template <class T, class... A>
constexpr bool takes_numbers(void (*)(T *, A...))
{
    return std::is_arithmetic_v<T> && (std::is_arithmetic_v<A> && ...);
}

template <class R, class... A>
void call_with_numbers(R (*f)(A...), FuzzInput &in)
{
    const std::tuple<A...> arguments{number<A>(in)...};
    std::apply(f, arguments);
}

template <class T, class... A>
void call_with_numbers(void (*f)(T *, A...), FuzzInput &in)
{
    // The tuple leaves out the output pointer, so the input supplies only the numbers after it.
    const std::tuple<A...> arguments{number<A>(in)...};
    T out{};
    std::apply([&](A... a) { f(&out, a...); }, arguments);
}

template <auto F>
void fuzz_generically(FuzzInput &in, const char *name)
{
    // The test must be made at compile time: the table instantiates this for every function, and
    // number<A> would not compile for a pointer parameter.
    if constexpr (takes_numbers(F)) {
        call_with_numbers(F, in);
    } else {
        // Reached only when the input picks such a function and fuzz_one has no case for it.
        std::fprintf(stderr, "no fuzz case for %s, whose arguments are not all numbers\n", name);
        std::abort();
    }
}

// A lambda without captures converts to a plain function pointer, which lets the table be
// constexpr.
#define VARIATES_GENERIC(c_name, family, kind) \
    [](FuzzInput &in) { fuzz_generically<c_name>(in, #c_name); },
constexpr void (*kGeneric[])(FuzzInput &) = {VARIATES_FUNCTIONS(VARIATES_GENERIC)};
#undef VARIATES_GENERIC

void fuzz_one(FuzzInput &in)
{
    const Fn which = choose_function(in);
    // Seeding from the input makes the rand() sequence repeatable. The library's normal pair cache
    // survives seeding, so a normal held from an earlier input may still be served.
    setseedrng(in.integer());
    double x = 0;
    int k = 0;
    // Taken after seeding and before the switch, so drawn() counts every rand() call the case
    // makes. A case that checks drawn() must not draw for any other purpose.
    const long before = rand_calls;
    auto drawn = [before] { return rand_calls - before; };

    switch (which) {
    case Fn::setseedrng:
        setseedrng(in.integer());
        break;
    case Fn::gen_random_number:
        gen_random_number(&x);
        require(x > 0 && x < 1, "uniform outside (0, 1)");
        break;
    case Fn::uniformrng:
        x = uniformrng();
        require(x > 0 && x < 1, "uniform outside (0, 1)");
        break;
    case Fn::simul_cont_uniform: {
        // Separate declarators read a before b. Calling in.real() twice in an argument list would
        // leave the order to the compiler, and a corpus file could decode differently. The other
        // cases follow the same pattern.
        const double a = in.real(), b = in.real();
        simul_cont_uniform(&x, a, b);
        break;
    }
    case Fn::simul_discr_uniform: {
        const int a = in.integer(), b = in.integer();
        simul_discr_uniform(&k, a, b);
        check_discrete_uniform(k, a, b);
        break;
    }
    case Fn::integerrng: {
        const int a = in.integer(), b = in.integer();
        check_discrete_uniform(integerrng(a, b), a, b);
        break;
    }
    case Fn::simul_std_normal:
        simul_std_normal(&x);
        require(std::isfinite(x), "normal not finite");
        break;
    case Fn::normalrng:
        require(std::isfinite(normalrng()), "normal not finite");
        break;
    case Fn::simul_normal: {
        const double m = in.real(), s = in.real();
        simul_normal(&x, m, s);
        break;
    }
    case Fn::simul_2sdtranc_normal: {
        const double m = in.real(), s = in.real(), lo = in.real(), hi = in.real();
        simul_2sdtranc_normal(&x, m, s, lo, hi);
        check_truncated_normal(x, m, s, lo, hi);
        break;
    }
    case Fn::simul_mixture_normal:
    case Fn::mixnormalrng: {
        const int K = in.size(kMaxVector);
        // K of 0 or less still selects component 1, whose mean and sd are read, so each array
        // needs at least one entry.
        const int cells = std::max(K, 1);
        Guarded<double> probs = reals(in, cells), means = reals(in, cells), sds = reals(in, cells);
        if (which == Fn::simul_mixture_normal)
            simul_mixture_normal(&x, K, probs.data(), means.data(), sds.data());
        else
            x = mixnormalrng(K, probs.data(), means.data(), sds.data());
        require(probs.untouched() && means.untouched() && sds.untouched(), "mixture input written");
        break;
    }
    case Fn::simul_gamma: {
        const double a = in.real(), b = in.real();
        simul_gamma(&x, a, b);
        check_gamma_like(x, a, b, drawn());
        break;
    }
    case Fn::gammarng: {
        const double a = in.real(), b = in.real();
        x = gammarng(a, b);
        check_gamma_like(x, a, b, drawn());
        break;
    }
    case Fn::simul_inv_gamma: {
        const double a = in.real(), b = in.real();
        simul_inv_gamma(&x, a, b);
        check_gamma_like(x, a, b, drawn());
        break;
    }
    case Fn::invgammarng: {
        const double a = in.real(), b = in.real();
        x = invgammarng(a, b);
        check_gamma_like(x, a, b, drawn());
        break;
    }
    case Fn::simul_beta:
    case Fn::betarng: {
        const double a = in.real(), b = in.real();
        // The comma expression lets both forms share one check: it calls the simul form, then
        // yields the x it wrote. An invalid shape may still cost draws for the valid one, so the
        // draw count is not checked.
        x = which == Fn::simul_beta ? (simul_beta(&x, a, b), x) : betarng(a, b);
        if (a > 0 && b > 0)
            require(!(x < 0) && !(x > 1), "beta outside [0, 1]");
        else
            require(std::isnan(x), "invalid beta shape must give NaN");
        break;
    }
    case Fn::simul_gen_beta: {
        const double a = in.real(), b = in.real(), l = in.real(), u = in.real();
        simul_gen_beta(&x, a, b, l, u);
        break;
    }
    case Fn::gbetarng: {
        const double a = in.real(), b = in.real(), l = in.real(), u = in.real();
        gbetarng(a, b, l, u);
        break;
    }
    case Fn::simul_chi_squared: {
        const int dof = in.size(kMaxDegrees);
        simul_chi_squared(&x, dof);
        // Without degrees of freedom the result must be exactly 0 with nothing drawn; otherwise a
        // sum of squares cannot be negative.
        require(dof > 0 ? !(x < 0) : (x == 0.0 && drawn() == 0), "chi-squared");
        break;
    }
    case Fn::simul_exponential: {
        const double r = in.real();
        simul_exponential(&x, r);
        // Only a positive rate promises a sign, so for a zero, negative or NaN rate the first test
        // is true and nothing is asked of x.
        require(!(r > 0) || !(x < 0), "exponential below 0");
        break;
    }
    case Fn::exponentialrng: {
        const double r = in.real();
        x = exponentialrng(r);
        require(!(r > 0) || !(x < 0), "exponential below 0");
        break;
    }
    case Fn::simul_std_cauchy:
        simul_std_cauchy(&x);
        require(std::isfinite(x), "Cauchy not finite");
        break;
    case Fn::stdcauchyrng:
        require(std::isfinite(stdcauchyrng()), "Cauchy not finite");
        break;
    case Fn::simul_cauchy: {
        const double l = in.real(), s = in.real();
        simul_cauchy(&x, l, s);
        break;
    }
    case Fn::cauchyrng: {
        const double l = in.real(), s = in.real();
        cauchyrng(l, s);
        break;
    }
    case Fn::simul_discrete_distr:
    case Fn::discreterng: {
        const int K = in.size(kMaxVector);
        Guarded<double> probs = reals(in, std::max(K, 1));
        k = which == Fn::simul_discrete_distr ? (simul_discrete_distr(&k, probs.data(), K), k)
                                              : discreterng(probs.data(), K);
        // K of 0 or less must still give category 1, at the cost of one draw.
        require(in_range(k, 1, std::max(K, 1)) && drawn() == 1,
                "category outside 1..K or not one draw");
        require(probs.untouched(), "probabilities written");
        break;
    }
    case Fn::simul_binomial:
    case Fn::binomialrng: {
        // Not capped, since the count goes into a single int and no array depends on n.
        const int n = in.integer();
        const double p = in.real();
        k = which == Fn::simul_binomial ? (simul_binomial(&k, n, p), k) : binomialrng(n, p);
        require(in_range(k, 0, std::max(n, 0)), "binomial count outside 0..n");
        break;
    }
    case Fn::simul_poisson:
    case Fn::poissonrng: {
        const double mean = in.real();
        k = which == Fn::simul_poisson ? (simul_poisson(&k, mean), k) : poissonrng(mean);
        require(k >= 0, "Poisson count below 0");
        break;
    }
    case Fn::simul_permutation: {
        const int n = in.size(kMaxVector);
        Guarded<int> a(kMaxVector);
        for (int i = 0; i < kMaxVector; ++i)
            a.set(i, in.integer());
        // The values are arbitrary and may repeat, so the check sorts copies from before and after
        // and compares them, which shows that entries were only moved.
        std::vector<int> before_values(a.data(), a.data() + std::max(n, 0));
        simul_permutation(a.data(), n);
        require(a.guards_intact(), "permutation wrote outside the array");
        if (n <= 1) {
            require(a.untouched() && drawn() == 0, "short permutation must not draw or write");
        } else {
            std::vector<int> after(a.data(), a.data() + n);
            std::sort(before_values.begin(), before_values.end());
            std::sort(after.begin(), after.end());
            require(before_values == after, "permutation changed the values");
        }
        break;
    }
    case Fn::simul_indices_ordered_sample_no_replacement:
    case Fn::simul_indices_sample_no_replacement: {
        const int N = in.size(kMaxPopulation);
        const int n = in.size(kMaxVector);
        if (N < n)
            break;  // the documented abort, not a crash
        // A negative n makes the candidate count exceed N: N = 1000 and n = -2000000 would take
        // 2001000 draws. The subtraction is done in 64 bits because N - INT_MIN can overflow an
        // int.
        if (n < 0 && static_cast<long long>(N) - n > kMaxPopulation)
            break;  // the reservoir draws N - n uniforms
        Guarded<int> out(static_cast<std::size_t>(std::max(n, 1)));
        if (which == Fn::simul_indices_ordered_sample_no_replacement)
            simul_indices_ordered_sample_no_replacement(out.data(), N, n);
        else
            simul_indices_sample_no_replacement(out.data(), N, n);
        require(out.guards_intact(), "sample wrote outside the array");
        if (n <= 0)
            require(out.untouched(), "empty sample must write nothing");
        else
            check_sample(out, N, n, which == Fn::simul_indices_ordered_sample_no_replacement);
        break;
    }
    case Fn::generate_LHS_design:
    case Fn::generate_large_LHS_design: {
        const int n = in.size(64), d = in.size(16);
        const std::size_t cells = static_cast<std::size_t>(std::max(n, 1)) * std::max(d, 1);
        Guarded<double> X(cells);
        // The first form reuses n entries for each dimension; the large form keeps all d
        // permutations at once and needs n * d.
        Guarded<int> perm(
            which == Fn::generate_LHS_design ? static_cast<std::size_t>(std::max(n, 1)) : cells);
        if (which == Fn::generate_LHS_design)
            generate_LHS_design(X.data(), n, d, perm.data());
        else
            generate_large_LHS_design(X.data(), n, d, perm.data());
        require(X.guards_intact() && perm.guards_intact(), "design wrote outside its arrays");
        if (n <= 0 || d <= 0)
            require(X.untouched() && perm.untouched() && drawn() == 0,
                    "empty design must not draw or write");
        else
            check_latin(X, n, d);
        break;
    }
    case Fn::simul_mult_normal_zero_mean:
    case Fn::simul_mult_normal:
    case Fn::simul_mixture_mult_normal: {
        const int d = in.size(kMaxDimension);
        // Only the mixture reads a component count from the input; the other two use one mean row
        // and one factor block.
        const int K = which == Fn::simul_mixture_mult_normal ? in.size(kMaxComponents) : 1;
        const int rows = std::max(d, 1), components = std::max(K, 1);
        Guarded<double> probs = reals(in, components);
        Guarded<double> mean = reals(in, components * rows);
        Guarded<double> factor = reals(in, components * rows * rows);
        Guarded<double> out(rows), work(rows);
        if (which == Fn::simul_mult_normal_zero_mean)
            simul_mult_normal_zero_mean(out.data(), factor.data(), d, work.data());
        else if (which == Fn::simul_mult_normal)
            simul_mult_normal(out.data(), mean.data(), factor.data(), d, work.data());
        else
            simul_mixture_mult_normal(out.data(), K, probs.data(), mean.data(), factor.data(), d,
                                      work.data());
        require(probs.untouched() && mean.untouched() && factor.untouched(), "input written");
        require(out.guards_intact() && work.guards_intact(), "write outside a vector");
        // The mixture picks its component before it looks at d, so one draw is expected there and
        // none from the other two.
        if (d < 1)
            require(out.untouched() && work.untouched() &&
                        drawn() == (which == Fn::simul_mixture_mult_normal ? 1 : 0),
                    "d < 1 must write nothing and draw only the component");
        break;
    }
    case Fn::simul_uniform_direction: {
        const int d = in.size(kMaxVector);
        Guarded<double> out(static_cast<std::size_t>(std::max(d, 1)));
        simul_uniform_direction(out.data(), d);
        require(out.guards_intact(), "direction wrote outside the vector");
        if (d <= 0) {
            require(out.untouched() && drawn() == 0, "d <= 0 must not draw or write");
        } else {
            double norm = 0;
            for (int i = 0; i < d; ++i)
                norm += out[i] * out[i];
            // norm holds the sum of squares, which is 1 for a unit vector, so no square root is
            // needed. A NaN coordinate makes the comparison false and fails too.
            require(std::fabs(norm - 1.0) < 1e-12, "direction not of unit length");
        }
        break;
    }
    case Fn::simul_chol_wishart:
    case Fn::simul_wishart:
    case Fn::simul_invwishart:
        fuzz_matrix(in, which);
        break;
    case Fn::variates_save_state:
    case Fn::variates_restore_state:
    case Fn::variates_swap_state:
    case Fn::variates_seed_state:
    case Fn::variates_derive_state:
        fuzz_state(in, which);
        break;
    default:
        // The enumerator is the table index; a function whose arguments are not all numbers ends
        // in the abort there.
        kGeneric[static_cast<int>(which)](in);
        break;
    }
}
}  // namespace

// Counts the library's draws; the values come from the C library's rand().
extern "C" int rand(void)
{
    // RTLD_NEXT finds the next rand after this definition in the search order; calling rand() by
    // name would recurse. The static keeps the lookup to the first call.
    static const auto libc_rand = reinterpret_cast<int (*)(void)>(dlsym(RTLD_NEXT, "rand"));
    ++rand_calls;
    return libc_rand();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A new reader starts at the first byte for every input, while the generator, the pair cache
    // and rand_calls carry over.
    FuzzInput in(data, size);
    fuzz_one(in);
    return 0;
}
