#include "histogram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRealBins = 20;
constexpr int kMaxIntegerBins = 50;
constexpr int kBarWidth = 50;

struct Range {
    double min = INFINITY, max = -INFINITY;
    long long finite = 0;
};

Range scan(const std::function<double()> &draw, long long count)
{
    Range range;
    for (long long i = 0; i < count; ++i) {
        const double x = draw();
        if (!std::isfinite(x))
            continue;
        range.min = std::min(range.min, x);
        range.max = std::max(range.max, x);
        ++range.finite;
    }
    return range;
}

// The generators' state (rand() and the normal pair cache) cannot be saved
// and restored from outside the library, so a forked copy of the process
// draws the stream once to find its range, and this process draws it again.
Range scan_in_child(const std::function<double()> &draw, long long count)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        throw std::runtime_error("cannot create a pipe");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        close(pipe_ends[0]);
        const Range range = scan(draw, count);
        const bool sent = write(pipe_ends[1], &range, sizeof range) == sizeof range;
        _exit(sent ? 0 : 1);
    }
    close(pipe_ends[1]);
    Range range;
    const bool received = read(pipe_ends[0], &range, sizeof range) == sizeof range;
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the range scan failed");
    return range;
}

struct Bins {
    double lower, width;
    bool per_value;
    std::vector<long long> counts;

    int index(double x) const
    {
        const double offset = width > 0 ? std::floor((x - lower) / width) : 0.0;
        return static_cast<int>(std::clamp(offset, 0.0, double(counts.size() - 1)));
    }

    std::string label(int i) const
    {
        char text[64];
        if (per_value)
            std::snprintf(text, sizeof text, "%.17g", lower + i);
        else
            std::snprintf(text, sizeof text, i + 1 == int(counts.size()) ? "[%.6g, %.6g]" : "[%.6g, %.6g)",
                          lower + i * width, lower + (i + 1) * width);
        return text;
    }
};

Bins bins_for(const Range &range, bool integer)
{
    const double span = range.max - range.min;
    if (integer && span < kMaxIntegerBins)
        return {range.min, 1.0, true, std::vector<long long>(std::size_t(span) + 1)};
    return {range.min, span / kRealBins, false, std::vector<long long>(span > 0 ? kRealBins : 1)};
}

}  // namespace

void print_histogram(const std::function<double()> &draw, long long count, bool integer)
{
    const Range range = scan_in_child(draw, count);
    long long non_finite = count - range.finite;
    if (range.finite > 0) {
        Bins bins = bins_for(range, integer);
        for (long long i = 0; i < count; ++i) {
            const double x = draw();
            if (std::isfinite(x))
                ++bins.counts[bins.index(x)];
        }
        const long long tallest = *std::max_element(bins.counts.begin(), bins.counts.end());
        for (std::size_t i = 0; i < bins.counts.size(); ++i) {
            const int bar = int(double(bins.counts[i]) / double(tallest) * kBarWidth + 0.5);
            std::printf("%-28s %12lld  %s\n", bins.label(int(i)).c_str(), bins.counts[i],
                        std::string(std::size_t(bar), '#').c_str());
        }
    }
    if (non_finite > 0)
        std::printf("%-28s %12lld\n", "not finite", non_finite);
    std::fflush(stdout);
}
