// variates/work.hpp: how much work a draw is, for the front-ends' two
// promises about long calls. A draw that would run longer than a limit
// (ten minutes unless the caller sets another) is refused before anything
// is drawn; and a long run of draws stops for an interrupt (Ctrl-C) within
// a few milliseconds of work, however cheap or dear each draw is. One C call
// itself cannot be interrupted: the limit keeps every one of them short.
//
// Work is counted in standard normals (or uniforms), about 30 ns each; the
// family table estimates it per draw (a chi-squared with df degrees of
// freedom is df normals, a Wishart matrix about n * nu).
#ifndef VARIATES_WORK_HPP
#define VARIATES_WORK_HPP

#include <cstdio>
#include <string>

#include "rules.hpp"

namespace variates {
namespace work {

inline constexpr double kSecondsPerNormal = 30e-9;
inline constexpr double kDefaultLimitSeconds = 600;

// About 2 ms of work between two looks at pending interrupts.
inline constexpr double kNormalsBetweenInterruptChecks = 65536;

inline std::string duration(double seconds)
{
    char text[64];
    if (seconds < 120)
        std::snprintf(text, sizeof text, "%.0f seconds", seconds);
    else if (seconds < 2 * 3600)
        std::snprintf(text, sizeof text, "%.0f minutes", seconds / 60);
    else if (seconds < 2 * 86400)
        std::snprintf(text, sizeof text, "%.0f hours", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.0f days", seconds / 86400);
    return text;
}

// Refuses a draw of `normals` normals estimated above limit_seconds, naming
// the parameter that makes it long.
inline void refuse_long_draw(double normals, const char *parameter,
                             double limit_seconds = kDefaultLimitSeconds)
{
    const double seconds = normals * kSecondsPerNormal;
    if (seconds <= limit_seconds)
        return;
    char count[32], limit[32];
    std::snprintf(count, sizeof count, "%.2g", normals);
    const std::string above = limit_seconds == kDefaultLimitSeconds ? "10 minutes"
                                                                    : duration(limit_seconds);
    std::snprintf(limit, sizeof limit, "%s", above.c_str());
    rules::refuse(parameter, "asks for " + std::string(count) +
                                 " normal variates per draw, about " + duration(seconds) +
                                 "; draws estimated above " + limit + " are refused");
}

// Counts the work done and says when to look for an interrupt.
class interrupt_meter {
public:
    // After a draw of `normals` normals: true when it is time to look.
    bool after(double normals)
    {
        done_ += normals;
        if (done_ < kNormalsBetweenInterruptChecks)
            return false;
        done_ = 0;
        return true;
    }

private:
    double done_ = 0;
};

}  // namespace work
}  // namespace variates

#endif  // VARIATES_WORK_HPP
