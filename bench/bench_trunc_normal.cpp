// Cost per draw of the truncated normal across standardised intervals (mean
// 0, sd 1), one per proposal and its worst acceptance, out to far tails.
#include <benchmark/benchmark.h>

#include <cmath>

#include "variates.h"

namespace {

// The generator is reseeded before the timed loop, so each case starts from the same stream
// whatever ran before it. Every iteration makes one draw, and DoNotOptimize keeps the compiler
// from dropping it as unused. The captures below bind a case name and its two bounds, an infinite
// bound leaving that side open.
void truncated_normal(benchmark::State &state, double lower, double upper)
{
    setseedrng(1);
    double x;
    for (auto _ : state) {
        simul_2sdtranc_normal(&x, 0.0, 1.0, lower, upper);
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr double kInf = INFINITY;

}  // namespace

BENCHMARK_CAPTURE(truncated_normal, whole_line, -kInf, kInf);
BENCHMARK_CAPTURE(truncated_normal, uniform_around_zero, -1.0, 1.0);
// This upper bound and the next differ by 0.01, so the two timings compare nearly equal intervals.
BENCHMARK_CAPTURE(truncated_normal, uniform_below_switch, 0.0, 2.5);
BENCHMARK_CAPTURE(truncated_normal, normals_at_switch, 0.0, 2.51);
BENCHMARK_CAPTURE(truncated_normal, normals_one_sided_at_mean, 0.0, kInf);
BENCHMARK_CAPTURE(truncated_normal, uniform_tail, 1.0, 1.7);
BENCHMARK_CAPTURE(truncated_normal, exponential_tail, 1.0, 1.8);
BENCHMARK_CAPTURE(truncated_normal, exponential_one_sided, 3.0, kInf);
BENCHMARK_CAPTURE(truncated_normal, mirrored_one_sided, -kInf, -3.0);
BENCHMARK_CAPTURE(truncated_normal, point, 2.0, 2.0);
BENCHMARK_CAPTURE(truncated_normal, tail_near_overflow, 37.0, 37.03);
// At 40 the factor exp(-x*x/2) is exp(-800), which underflows to zero in a double; at 37 it is
// still about 5e-298.
BENCHMARK_CAPTURE(truncated_normal, far_narrow, 40.0, 40.02);
BENCHMARK_CAPTURE(truncated_normal, far_band, 50.0, 51.0);
BENCHMARK_CAPTURE(truncated_normal, far_one_sided, 1000.0, kInf);
BENCHMARK_CAPTURE(truncated_normal, far_one_sided_mirrored, -kInf, -1000.0);
// Squaring 1e200 overflows a double, whose largest value is about 1.8e308.
BENCHMARK_CAPTURE(truncated_normal, beyond_squaring, 1e200, kInf);
