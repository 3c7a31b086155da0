// Registry of rows, the unit costs the floor is built from, and the modes of
// a suite program:
//   (no option)               Google Benchmark, with its own options
//   --suite-list=FILE         the rows as JSON, for the report
//   --suite-calls=N           each case N times; rand() and maths calls per
//   --suite-out=FILE            call as JSON (counting build only)
//   --suite-instructions=N    each case N times between callgrind requests,
//                               one dump per case
//   --suite-smoke             each case a few times, nothing measured
// The calls and instructions modes measure fewer calls where N would take
// too long.
#include "harness.h"

#include <dlfcn.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "counting.h"
#include "units.h"

namespace suite {
namespace {

// Collects what define() registers and then runs it in the mode chosen on the command line. Each
// Row appends a RowInfo, which describes it for the JSON list, while the cases to execute are kept
// apart as named runners. main() fills both registries first, then writes the list, walks the
// runners or hands over to Google Benchmark. Runners bracket their work with begin_measure() and
// end_measure(), which act according to the shared mode.
struct RowInfo {
    std::string name, fn, label, plot;
    double x = 0.0;
    int blas = 0;
    std::vector<std::pair<std::string, double>> steps;
    std::vector<std::string> impls;
    std::vector<std::pair<std::string, std::string>> lacks, context;
};

// The vector is built on first use. Adding a row may move its elements, so a Row keeps an index
// and looks its entry up each time instead of holding a reference.
std::vector<RowInfo> &rows()
{
    static std::vector<RowInfo> all;
    return all;
}

// Each runner takes the largest number of calls and a time budget in seconds; they run in the
// order of registration.
std::vector<std::pair<std::string, std::function<void(long, double)>>> &runners()
{
    static std::vector<std::pair<std::string, std::function<void(long, double)>>> all;
    return all;
}

enum class Mode { kTime, kList, kCalls, kInstructions, kSmoke };
Mode mode = Mode::kTime;
std::FILE *calls_out = nullptr;
// Entries of the calls JSON come from separate end_measure() calls, so the need for a comma has to
// be remembered between them.
bool first_count = true;

// Escapes quotes and backslashes only, so names and reasons must hold no control characters such
// as newlines if the JSON is to stay valid.
std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Writes one object per row. Separators go before every inner item but the first, so empty lists
// come out as valid JSON, and %.17g lets each double be read back exactly.
void write_list(std::FILE *out)
{
    std::fprintf(out, "[\n");
    for (size_t i = 0; i < rows().size(); ++i) {
        const RowInfo &r = rows()[i];
        std::fprintf(out,
                     "{\"name\": %s, \"fn\": %s, \"label\": %s, \"plot\": %s, \"x\": %.17g, "
                     "\"blas\": %d, \"steps\": {",
                     quoted(r.name).c_str(), quoted(r.fn).c_str(), quoted(r.label).c_str(),
                     quoted(r.plot).c_str(), r.x, r.blas);
        for (size_t k = 0; k < r.steps.size(); ++k)
            std::fprintf(out, "%s%s: %.17g", k ? ", " : "", quoted(r.steps[k].first).c_str(),
                         r.steps[k].second);
        std::fprintf(out, "}, \"impls\": [");
        for (size_t k = 0; k < r.impls.size(); ++k)
            std::fprintf(out, "%s%s", k ? ", " : "", quoted(r.impls[k]).c_str());
        std::fprintf(out, "], \"lacks\": {");
        for (size_t k = 0; k < r.lacks.size(); ++k)
            std::fprintf(out, "%s%s: %s", k ? ", " : "", quoted(r.lacks[k].first).c_str(),
                         quoted(r.lacks[k].second).c_str());
        std::fprintf(out, "}, \"context\": {");
        for (size_t k = 0; k < r.context.size(); ++k)
            std::fprintf(out, "%s%s: %s", k ? ", " : "", quoted(r.context[k].first).c_str(),
                         quoted(r.context[k].second).c_str());
        std::fprintf(out, "}}%s\n", i + 1 < rows().size() ? "," : "");
    }
    std::fprintf(out, "]\n");
}

// Expects that starts_with() has matched the option. Text that is not a number gives 0.
long option_value(const char *arg, const char *option)
{
    return std::strtol(arg + std::strlen(option), nullptr, 10);
}

bool starts_with(const char *arg, const char *prefix)
{
    return std::strncmp(arg, prefix, std::strlen(prefix)) == 0;
}

void run_all(long calls, double seconds)
{
    for (auto &[name, runner] : runners())
        runner(calls, seconds);
}

}  // namespace

// The name joins both strings before they are moved into the entry, giving "mixnormalrng(K=3)", or
// "normalrng()" for an empty label. The index is the registry's size before the push, which is
// where the new entry lands.
Row::Row(std::string fn, std::string label)
    : name_(fn + "(" + label + ")"), index_(static_cast<int>(rows().size()))
{
    RowInfo info;
    info.name = name_;
    info.fn = std::move(fn);
    info.label = std::move(label);
    rows().push_back(std::move(info));
}

// A second call replaces the plot and x, whereas steps(), lacks() and context() add to their
// lists.
Row &Row::series(const std::string &plot, double x)
{
    rows()[index_].plot = plot;
    rows()[index_].x = x;
    return *this;
}

Row &Row::steps(const std::string &kernel, double per_call)
{
    rows()[index_].steps.emplace_back(kernel, per_call);
    return *this;
}

Row &Row::blas(int n)
{
    rows()[index_].blas = n;
    return *this;
}

Row &Row::lacks(const std::string &peer, const std::string &why)
{
    rows()[index_].lacks.emplace_back(peer, why);
    return *this;
}

Row &Row::context(const std::string &who, const std::string &why)
{
    rows()[index_].context.emplace_back(who, why);
    return *this;
}

void Row::note_impl(const std::string &who)
{
    rows()[index_].impls.push_back(who);
}

void add_runner(const std::string &name, std::function<void(long, double)> runner)
{
    runners().emplace_back(name, std::move(runner));
}

// Times four pilot calls to see how many fit the budget. If they take 4 ms, a call costs 1 ms and
// 0.5 s allows 500 calls, cut to max_calls if that is smaller. The result is never below 4, which
// is also what a budget of 0 gives.
long calls_within(long max_calls, double seconds, const std::function<void()> &call)
{
    constexpr long kPilot = 4;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < kPilot; ++i)
        call();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The tiny term prevents a division by zero when the clock sees no time pass, and keeps the
    // quotient within a 64-bit long for the budgets used here.
    const double fit = seconds / (took.count() / kPilot + 1e-12);
    return std::max(kPilot, std::min(max_calls, static_cast<long>(fit)));
}

// Clears the counters so that work done before this point, such as set-up, stays out of the
// figures. In the other modes it does nothing.
void begin_measure(const std::string &)
{
    if (mode == Mode::kCalls)
        counting::reset();
    else if (mode == Mode::kInstructions)
        CALLGRIND_ZERO_STATS;
}

// Must be given the number of calls made since begin_measure(), and not zero: 1200 counted rand()
// calls over 400 calls are reported as 3. Routines that were not called are left out, so a case
// may have an empty object.
void end_measure(const std::string &name, long calls)
{
    if (mode == Mode::kCalls) {
        std::fprintf(calls_out, "%s%s: {", first_count ? "" : ",\n", quoted(name).c_str());
        first_count = false;
        bool first = true;
        for (const auto &[symbol, count] : counting::counts()) {
            std::fprintf(calls_out, "%s%s: %.17g", first ? "" : ", ", quoted(symbol).c_str(),
                         static_cast<double>(count) / static_cast<double>(calls));
            first = false;
        }
        std::fprintf(calls_out, "}");
    } else if (mode == Mode::kInstructions) {
        // The report divides the dump's instructions by the calls it names.
        const std::string dump = name + " #" + std::to_string(calls);
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
    }
}

}  // namespace suite

int main(int argc, char **argv)
{
    using namespace suite;
    // Both registrations come before any mode acts, since the list and the runners are read from
    // the registries they fill.
    define_units();
    define();

    const char *list_file = nullptr;
    const char *out_file = nullptr;
    long calls = 0;
    // Google Benchmark expects the program name in front, as in argv.
    std::vector<char *> rest{argv[0]};
    // Options may come in any order because nothing is opened or run until the loop ends; if
    // several modes are given, the last one wins.
    for (int i = 1; i < argc; ++i) {
        if (starts_with(argv[i], "--suite-list=")) {
            mode = Mode::kList;
            list_file = argv[i] + std::strlen("--suite-list=");
        } else if (starts_with(argv[i], "--suite-calls=")) {
            mode = Mode::kCalls;
            calls = option_value(argv[i], "--suite-calls=");
        } else if (starts_with(argv[i], "--suite-out=")) {
            out_file = argv[i] + std::strlen("--suite-out=");
        } else if (starts_with(argv[i], "--suite-instructions=")) {
            mode = Mode::kInstructions;
            calls = option_value(argv[i], "--suite-instructions=");
        } else if (std::strcmp(argv[i], "--suite-smoke") == 0) {
            mode = Mode::kSmoke;
            calls = 3;
        } else {
            rest.push_back(argv[i]);
        }
    }

    switch (mode) {
    case Mode::kList: {
        std::FILE *out = std::fopen(list_file, "w");
        if (!out)
            return 1;
        write_list(out);
        // Closing flushes the buffered output, so a write that fails only then still shows in the
        // exit status.
        return std::fclose(out) == 0 ? 0 : 1;
    }
    case Mode::kCalls:
        if (!counting::available()) {
            std::fprintf(stderr, "--suite-calls needs the counting build (*_calls)\n");
            return 1;
        }
        calls_out = out_file ? std::fopen(out_file, "w") : stdout;
        if (!calls_out)
            return 1;
        std::fprintf(calls_out, "{\n");
        // Each runner gets a quarter of a second here, against half a second for instructions and
        // none for the smoke run.
        run_all(calls, 0.25);
        std::fprintf(calls_out, "\n}\n");
        return std::fclose(calls_out) == 0 ? 0 : 1;
    case Mode::kInstructions:
    case Mode::kSmoke:
        run_all(calls, mode == Mode::kSmoke ? 0.0 : 0.5);
        std::printf("suite: measured %zu cases, at most %ld calls each\n", runners().size(), calls);
        return 0;
    case Mode::kTime:
        break;
    }

    // Which CBLAS this run binds to (the library's calls bind alike).
    Dl_info blas{};
    // RTLD_DEFAULT finds the first definition in the normal search order, and dladdr() then names
    // the file it came from. The path is added to the benchmark's context, or "none" if there is
    // no such symbol.
    const void *dtrmm = dlsym(RTLD_DEFAULT, "cblas_dtrmm");
    benchmark::AddCustomContext("blas", dtrmm && dladdr(dtrmm, &blas) ? blas.dli_fname : "none");

    int rest_count = static_cast<int>(rest.size());
    // Initialize() removes the options it knows and lowers the count, so anything left over is a
    // mistyped option and ends the run with status 1.
    benchmark::Initialize(&rest_count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(rest_count, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
