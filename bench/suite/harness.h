// The comparison suite: each row of the performance report is one call of an
// exported function with fixed arguments, run by our library and by the
// peers that have the same distribution, each peer once on the rand() source
// the library draws from and once on its own engine.
//
// A case is given as a factory: it prepares the arguments and returns a body,
// a lambda that makes one call and returns something for the optimiser to
// keep. The same body is timed by Google Benchmark, counted (rand() and
// maths calls, in the counting build) and measured under callgrind.
#ifndef VARIATES_BENCH_HARNESS_H
#define VARIATES_BENCH_HARNESS_H

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace suite {

// Implementation tags: "ours"; "gsl", "std", "boost" for the peers on
// rand(); "gsl.mt19937", "std.mt19937", "boost.mt19937" on their own engine.
inline const char *const kOurs = "ours";

// Called around the body loop of every non-timing mode.
void begin_measure(const std::string &name);
void end_measure(const std::string &name, long calls);
// runner(max_calls, seconds): measures that many calls, or fewer if they
// would take longer than seconds.
void add_runner(const std::string &name, std::function<void(long, double)> runner);
// Times a few unmeasured calls and gives how many fit in seconds (at most
// max_calls, at least a few).
long calls_within(long max_calls, double seconds, const std::function<void()> &call);

class Row {
public:
    // fn: the exported function (or the peer's distribution); label: its
    // arguments, as shown in the report.
    Row(std::string fn, std::string label);

    // A point of the growth plot `plot` at size x.
    Row &series(const std::string &plot, double x);
    // Per call, this many steps of the named arithmetic kernel belong to the
    // floor (the binomial recurrence, the scan of the discrete draw, ...).
    Row &steps(const std::string &kernel, double per_call);
    // The size n of the CBLAS and LAPACK calls the floor is charged with.
    Row &blas(int n);
    // The peer has no such distribution (or cannot take these arguments).
    Row &lacks(const std::string &peer, const std::string &why);
    // The peer's figure is for context only (it keeps a table between calls,
    // or computes something else), not a like-for-like comparison.
    Row &context(const std::string &who, const std::string &why);

    template <class Make>
    Row &run(const std::string &who, Make make)
    {
        const std::string full = name_ + "/" + who;
        note_impl(who);
        benchmark::RegisterBenchmark(full.c_str(), [make](benchmark::State &state) {
            auto body = make();
            for (auto _ : state)
                benchmark::DoNotOptimize(body());
        });
        add_runner(full, [make, full](long max_calls, double seconds) {
            auto body = make();
            const long calls =
                calls_within(max_calls, seconds, [&body] { benchmark::DoNotOptimize(body()); });
            begin_measure(full);
            for (long i = 0; i < calls; ++i)
                benchmark::DoNotOptimize(body());
            end_measure(full, calls);
        });
        return *this;
    }

    const std::string &name() const { return name_; }

private:
    void note_impl(const std::string &who);
    std::string name_;
    int index_;
};

// Each program defines its rows here.
void define();

// A row label from a printf format: labelled("n=%d, p=%g", n, p).
template <class... Args>
std::string labelled(const char *format, Args... args)
{
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Expected number of moves of the discrete draw's scan past category 1.
inline double expected_scan_steps(const double *probs, int K)
{
    double steps = 0.0, left = 1.0;
    for (int k = 1; k < K; ++k) {
        left -= probs[k - 1];
        steps += left > 0.0 ? left : 0.0;
    }
    return steps;
}

}  // namespace suite

#endif
