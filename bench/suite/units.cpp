#include "units.h"

#include <cblas.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"

extern "C" void dpotrf_(const char *uplo, const int *n, double *a, const int *lda, int *info);
extern "C" void suite_return_at_once(double *out);

namespace suite {
namespace {

constexpr int kArgs = 1024;

// A table of arguments filled by fill(i), and a body that applies fn to
// them in turn: independent calls, as the generators make them.
template <class Fill, class Fn>
void math_unit(const char *symbol, Fill fill, Fn fn)
{
    Row("unit", symbol).run(kOurs, [=] {
        std::vector<double> args(kArgs);
        for (int i = 0; i < kArgs; ++i)
            args[i] = fill(i);
        return [=, i = 0]() mutable {
            const double r = fn(args[i]);
            i = (i + 1) & (kArgs - 1);
            return r;
        };
    });
}

// Uniforms spread over (0, 1), as the uniform source gives them.
double uniform_arg(int i)
{
    return (i + 0.5) / kArgs;
}

// An opaque value, so that the compiler cannot run a kernel at build time.
// (Not benchmark::DoNotOptimize on a non-const double: GCC 12 may give its
// "+m,r" operand a general register and lose the value.)
double opaque(double value)
{
    asm volatile("" : "+x"(value));
    return value;
}

int opaque(int value)
{
    asm volatile("" : "+r"(value));
    return value;
}

void define_kernel_units()
{
    // The linear scan of the discrete draw: one addition and one comparison.
    Row("unit", "step:scan").steps("batch", kKernelBatch).run(kOurs, [] {
        return [probs = std::vector<double>(kKernelBatch + 1, 1e-3)]() {
            const double u = opaque(0.9);
            const int K = opaque(kKernelBatch + 1);
            double running_sum = probs[0];
            int category = 1;
            while (category < K && u >= running_sum) {
                ++category;
                if (category < K)
                    running_sum += probs[category - 1];
            }
            return category;
        };
    });
    // The binomial ratio recurrence with its running sum.
    Row("unit", "step:binomial").steps("batch", kKernelBatch).run(kOurs, [] {
        return [] {
            const double u = opaque(2.0), p = opaque(0.5), q = 1.0 - p;
            const double n1 = kKernelBatch + 1.0;
            double P = std::ldexp(1.0, -kKernelBatch), F = P;
            int k = 0;
            do {
                ++k;
                P *= (((n1 - k) / k) * p) / q;
                F += P;
            } while (u > F && k < kKernelBatch);
            return F;
        };
    });
    // One halving of the search over kept running sums, by a conditional
    // move: searches of 8 halvings each over 256 sums, each search's u
    // waiting for the one before.
    Row("unit", "step:search").steps("batch", kKernelBatch).run(kOurs, [] {
        std::vector<double> sums(256);
        for (size_t k = 0; k < sums.size(); ++k)
            sums[k] = (k + 1.0) / sums.size();
        return [sums, i = 0]() mutable {
            double u = opaque(uniform_arg(i));
            i = (i + 1) & (kArgs - 1);
            int found = 0;
            for (int round = 0; round < kKernelBatch / 8; ++round) {
                const double *base = sums.data();
                int count = static_cast<int>(sums.size());
                while (count > 1) {
                    const int half = count / 2;
                    base = base[half] < u ? base + half : base;
                    count -= half;
                }
                found += static_cast<int>(base - sums.data());
                u = opaque(u + found * 1e-300);
            }
            return found;
        };
    });
    // The Poisson recurrence of sequential inversion.
    Row("unit", "step:poisson").steps("batch", kKernelBatch).run(kOurs, [] {
        return [] {
            const double u = opaque(2.0), mean = opaque(100.0);
            double P = 3.720075976020836e-44, F = P;
            int k = 0;
            do {
                ++k;
                P = P * mean / k;
                F += P;
            } while (u > F && k < kKernelBatch);
            return F;
        };
    });
    // The skip loop of the ordered sample.
    Row("unit", "step:skip").steps("batch", kKernelBatch).run(kOurs, [] {
        return [] {
            const double u = opaque(0.0);
            const int q = opaque(1000000), r = q + 10;
            double quot = static_cast<double>(q) / r;
            int skip = 0;
            while (quot > u && skip < kKernelBatch) {
                ++skip;
                quot = (quot * (q - skip)) / (r - skip);
            }
            return quot;
        };
    });
    // One exchange of the shuffle, its index from a uniform.
    Row("unit", "step:swap").steps("batch", kKernelBatch).run(kOurs, [] {
        std::vector<double> uniforms(kKernelBatch);
        for (int t = 0; t < kKernelBatch; ++t)
            uniforms[t] = uniform_arg(t * 37 % kArgs);
        return [uniforms, a = std::vector<int>(2 * kKernelBatch, 1)]() mutable {
            const int n = static_cast<int>(a.size());
            for (int t = 0; t < kKernelBatch; ++t) {
                const int j = static_cast<int>((n - t) * uniforms[t]);
                std::swap(a[t], a[t + j]);
            }
            return a[0];
        };
    });
    // A product added to a running sum (triangular products, sums of squares).
    Row("unit", "step:madd").steps("batch", kKernelBatch).run(kOurs, [] {
        return [x = std::vector<double>(kKernelBatch, 0.5),
                y = std::vector<double>(kKernelBatch, 0.25)]() {
            double s = 0.0;
            for (int j = 0; j < kKernelBatch; ++j)
                s += x[j] * y[j];
            return s;
        };
    });
    // A division stored to memory (normalising a direction, the design's
    // coordinates).
    Row("unit", "step:div").steps("batch", kKernelBatch).run(kOurs, [] {
        return [x = std::vector<double>(kKernelBatch, 0.5)]() mutable {
            const double r = opaque(1.25);
            for (int j = 0; j < kKernelBatch; ++j)
                x[j] = ((x[j] + 0.5) - 1.0) / r;
            return x[0];
        };
    });
}

}  // namespace

void define_units()
{
    // One call of a generator, as the host makes it: into a shared library,
    // through the PLT, a result stored through the pointer.
    Row("unit", "call").run(kOurs, [] {
        return [] {
            double x;
            suite_return_at_once(&x);
            return x;
        };
    });
    Row("unit", "rand").run(kOurs, [] { return [] { return std::rand(); }; });
    // Not a part of any floor: rand() whose value decides a branch, as in
    // every rejection test and scan. The branch goes either way half the
    // time, so twice the difference from rand() alone is the cost of one
    // mispredicted branch on a random value.
    Row("unit", "rand+branch").run(kOurs, [] {
        return [] {
            const int k = std::rand();
            if (k & 1)
                benchmark::DoNotOptimize(k);
            return k;
        };
    });
    Row("unit", "srand").run(kOurs, [] {
        return [seed = 1u]() mutable {
            std::srand(seed++);
            return seed;
        };
    });
    math_unit("log", uniform_arg, [](double x) { return std::log(x); });
    math_unit(
        "exp", [](int i) { return -10.0 * uniform_arg(i); }, [](double x) { return std::exp(x); });
    math_unit(
        "sqrt", [](int i) { return 10.0 * uniform_arg(i); }, [](double x) { return std::sqrt(x); });
    math_unit(
        "pow", [](int i) { return 0.5 + 0.5 * uniform_arg(i); },
        [](double x) { return std::pow(x, 100.0); });
    math_unit(
        "tan", [](int i) { return 3.14159265358979 * (uniform_arg(i) - 0.5); },
        [](double x) { return std::tan(x); });
    math_unit(
        "floor", [](int i) { return 1000.0 * uniform_arg(i); },
        [](double x) { return std::floor(x); });
    define_kernel_units();
}

void define_blas_units(int n)
{
    const std::string size = "@" + std::to_string(n);
    const int nn = n * n;
    // A well-conditioned lower factor: unit diagonal, small entries below.
    auto lower = [n, nn] {
        std::vector<double> t(nn, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j <= i; ++j)
                t[i * n + j] = i == j ? 1.0 : 0.01 * ((i + j) % 7);
        return t;
    };
    // In place: each call starts from a copy, as the generators start from
    // freshly filled arrays.
    Row("unit", "cblas_dtrmm" + size).run(kOurs, [=] {
        return [=, t = lower(), b = lower(), c = lower()]() mutable {
            std::memcpy(c.data(), b.data(), nn * sizeof(double));
            cblas_dtrmm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasNonUnit, n, n, 1.0,
                        t.data(), n, c.data(), n);
            return c[0];
        };
    });
    Row("unit", "cblas_dsyrk" + size).run(kOurs, [=] {
        return [=, a = lower(), c = std::vector<double>(nn)]() mutable {
            cblas_dsyrk(CblasRowMajor, CblasLower, CblasNoTrans, n, n, 1.0, a.data(), n, 0.0,
                        c.data(), n);
            return c[0];
        };
    });
    Row("unit", "cblas_dtrsm" + size).run(kOurs, [=] {
        return [=, t = lower(), b = std::vector<double>(nn)]() mutable {
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    b[i * n + j] = i == j ? 1.0 : 0.0;
            cblas_dtrsm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasNonUnit, n, n, 1.0,
                        t.data(), n, b.data(), n);
            return b[0];
        };
    });
    Row("unit", "dpotrf_" + size).run(kOurs, [=] {
        std::vector<double> spd(nn);
        const std::vector<double> t = lower();
        cblas_dsyrk(CblasRowMajor, CblasLower, CblasNoTrans, n, n, 1.0, t.data(), n, 0.0,
                    spd.data(), n);
        return [=, a = std::vector<double>(nn)]() mutable {
            std::memcpy(a.data(), spd.data(), nn * sizeof(double));
            int info = 0;
            dpotrf_("U", &n, a.data(), &n, &info);
            return info;
        };
    });
}

}  // namespace suite
