#include "histogram.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "signals.h"

namespace {

constexpr int kRealBins = 20;
constexpr int kMaxIntegerBins = 50;
constexpr int kBarWidth = 50;
// The quartiles come from every k-th draw, k chosen to keep at most this many.
constexpr long long kQuartileSample = 1 << 16;
// How long the wait for the scan goes without looking for a stop.
constexpr int kStopLookMilliseconds = 100;

struct Spread {
    double min = INFINITY, max = -INFINITY, q1 = 0, q3 = 0;
    char error[256] = "";  // a failed draw's message
    int stopped_by = 0;    // the signal that stopped the scan, or 0
};

Spread scan(const std::function<double()> &draw, long long count)
{
    Spread spread;
    const long long step = std::max(1LL, (count + kQuartileSample - 1) / kQuartileSample);
    std::vector<double> kept;
    for (long long i = 0; i < count; ++i) {
        spread.stopped_by = stop_signal();
        if (spread.stopped_by != 0)
            return spread;
        const double x = draw();
        spread.min = std::min(spread.min, x);
        spread.max = std::max(spread.max, x);
        if (i % step == 0)
            kept.push_back(x);
    }
    std::sort(kept.begin(), kept.end());
    if (!kept.empty()) {
        spread.q1 = kept[(kept.size() - 1) / 4];
        spread.q3 = kept[3 * (kept.size() - 1) / 4];
    }
    return spread;
}

// Waits for the child's spread. False when it does not come, or when the
// run is stopped first: the child, which would scan on (a signal sent to
// this process alone does not reach it), is then ended.
bool receive(int from, pid_t child, Spread &spread)
{
    pollfd ready = {from, POLLIN, 0};
    while (stop_signal() == 0) {
        const int events = poll(&ready, 1, kStopLookMilliseconds);
        if (events > 0)
            return read(from, &spread, sizeof spread) == sizeof spread;
        if (events < 0 && errno != EINTR)
            break;
    }
    kill(child, SIGKILL);
    return false;
}

// The generators' state (rand() and the normal pair cache) cannot be saved
// and restored from outside the library, so a forked copy of the process
// draws the stream once to find its spread, and this process draws it again.
// A stop during the scan returns at once, with no spread.
Spread scan_in_child(Output &out, const std::function<double()> &draw, long long count)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        throw std::runtime_error("cannot create a pipe");
    out.flush();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(pipe_ends[0]);
        Spread spread;
        try {
            spread = scan(draw, count);
        } catch (const std::exception &e) {
            std::snprintf(spread.error, sizeof spread.error, "%s", e.what());
        }
        const bool sent = write(pipe_ends[1], &spread, sizeof spread) == sizeof spread;
        _exit(sent ? 0 : 1);
    }
    close(pipe_ends[1]);
    Spread spread;
    const bool received = receive(pipe_ends[0], child, spread);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (stop_signal() != 0)
        return Spread{};
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the scan for the histogram's range failed");
    if (spread.error[0] != '\0')
        throw std::runtime_error(spread.error);
    // A signal sent to the child alone stops the run all the same.
    if (spread.stopped_by != 0)
        request_stop(spread.stopped_by);
    return spread;
}

struct Bins {
    double lower, upper, width;
    bool per_value;
    std::vector<long long> counts;
    long long below = 0, above = 0;

    void add(double x)
    {
        if (x < lower)
            ++below;
        else if (x > upper)
            ++above;
        else
            ++counts[bin_of(x)];
    }

    // Clamped before the conversion: the last bin takes upper and whatever
    // rounding puts past it.
    std::size_t bin_of(double x) const
    {
        const std::size_t last = counts.size() - 1;
        if (last == 0 || !(width > 0))
            return 0;
        const double n = double(counts.size());
        const double from_lower = x - lower;
        // Over a range wider than DBL_MAX, x - lower can overflow; x / n -
        // lower / n, as in the width, cannot.
        const double position = std::isfinite(from_lower) ? from_lower / width
                                                          : (x / n - lower / n) / width * n;
        return position < double(last) ? std::size_t(position) : last;
    }

    // lower + i * width overflows on its way for a range wider than DBL_MAX;
    // the halves of its terms do not, and halving them is exact there.
    double edge(std::size_t i) const
    {
        if (i == 0)
            return lower;
        if (i == counts.size())
            return upper;
        const double at = lower + double(i) * width;
        return std::isfinite(at) ? at : 2.0 * (lower * 0.5 + double(i) * (width * 0.5));
    }

    std::string label(std::size_t i) const
    {
        char text[64];
        if (per_value)
            std::snprintf(text, sizeof text, "%.17g", lower + double(i));
        else
            std::snprintf(text, sizeof text,
                          i + 1 == counts.size() ? "[%.6g, %.6g]" : "[%.6g, %.6g)", edge(i),
                          edge(i + 1));
        return text;
    }
};

Bins bins_over(double lower, double upper, bool integer, int bins)
{
    const double first = std::ceil(lower), last = std::floor(upper);
    if (integer && bins == 0 && last >= first && last - first < kMaxIntegerBins)
        return {first, last, 1.0, true, std::vector<long long>(std::size_t(last - first) + 1)};
    const int n = upper > lower ? (bins > 0 ? bins : kRealBins) : 1;
    // Each end divided first, so that a range as wide as the doubles does not overflow.
    return {lower, upper, upper / n - lower / n, false, std::vector<long long>(std::size_t(n))};
}

Bins bins_for(const Spread &spread, bool integer, int bins)
{
    const double iqr = spread.q3 - spread.q1;
    double lower = spread.min, upper = spread.max;
    if (iqr > 0) {
        lower = std::max(lower, spread.q1 - 3 * iqr);
        upper = std::min(upper, spread.q3 + 3 * iqr);
    }
    return bins_over(lower, upper, integer, bins);
}

void print_line(Output &out, const std::string &label, long long count, long long tallest)
{
    const int bar = tallest > 0 ? int(double(count) / double(tallest) * kBarWidth + 0.5) : 0;
    out.print("%-28s %12lld%s%s\n", label.c_str(), count, bar > 0 ? "  " : "",
              std::string(std::size_t(bar), '#').c_str());
}

}  // namespace

void print_histogram(Output &out, const std::function<double()> &draw, long long count,
                     bool integer, const HistogramOptions &options)
{
    if (count == 0)
        return out.flush();
    const Spread spread = options.range_given ? Spread{} : scan_in_child(out, draw, count);
    Bins bins = options.range_given ? bins_over(options.lower, options.upper, integer, options.bins)
                                    : bins_for(spread, integer, options.bins);
    for (long long i = 0; i < count && stop_signal() == 0; ++i)
        bins.add(draw());
    // A run stopped by a signal prints nothing of its histogram.
    if (stop_signal() != 0)
        return;
    const long long tallest = std::max(
        {*std::max_element(bins.counts.begin(), bins.counts.end()), bins.below, bins.above});
    for (std::size_t i = 0; i < bins.counts.size(); ++i)
        print_line(out, bins.label(i), bins.counts[i], tallest);
    char bound[40];
    if (bins.below > 0) {
        std::snprintf(bound, sizeof bound, "below %.6g", bins.lower);
        print_line(out, bound, bins.below, tallest);
    }
    if (bins.above > 0) {
        std::snprintf(bound, sizeof bound, "above %.6g", bins.upper);
        print_line(out, bound, bins.above, tallest);
    }
    out.flush();
}
