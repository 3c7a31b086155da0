#include "libm_level.h"

#include <gnu/libc-version.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

struct ProbeResult {
    const char *call;
    double value;
};

constexpr int kProbes = 5;

// Inputs at which glibc 2.36's FMA and plain paths round the result apart,
// one for each function, from a scan of a few million arguments.
std::array<ProbeResult, kProbes> probe()
{
    // Volatile, or the compiler folds the calls when it builds the test,
    // in its own correctly rounded arithmetic, and libm is never asked.
    volatile double exp_x = -0x1.e1p-3, log_x = 0x1.6b548p-11, pow_x = 0x1.83aeep-10,
                    tan_x = -0x1.8a7b33ad60fcep+0, log1p_x = -0x1.de68384p-2;
    return {{{"exp(-0x1.e1p-3)", std::exp(exp_x)},
             {"log(0x1.6b548p-11)", std::log(log_x)},
             {"pow(0x1.83aeep-10, 20)", std::pow(pow_x, 20.0)},
             {"tan(-0x1.8a7b33ad60fcep+0)", std::tan(tan_x)},
             {"log1p(-0x1.de68384p-2)", std::log1p(log1p_x)}}};
}

struct RecordedLevel {
    LibmLevel level;
    const char *name;
    std::array<double, kProbes> results;  // in the probe's order
};

const RecordedLevel kRecordedLevels[] = {
    {LibmLevel::fma,
     "fma",
     {0x1.94d3ded293d1bp-1, -0x1.d191284a1a4fdp+2, 0x1.f717caae6b37fp-189, -0x1.0be455cc4149dp+5,
      -0x1.425ac3b1174a3p-1}},
    {LibmLevel::plain,
     "plain",
     {0x1.94d3ded293d1ap-1, -0x1.d191284a1a4fep+2, 0x1.f717caae6b37ep-189, -0x1.0be455cc4149ep+5,
      -0x1.425ac3b1174a2p-1}},
};

bool gives(const RecordedLevel &recorded, const std::array<ProbeResult, kProbes> &results)
{
    for (int i = 0; i < kProbes; ++i)
        if (results[i].value != recorded.results[i])
            return false;
    return true;
}

}  // namespace

std::optional<LibmLevel> libm_level()
{
    const auto results = probe();
    for (const RecordedLevel &recorded : kRecordedLevels)
        if (gives(recorded, results))
            return recorded.level;
    return std::nullopt;
}

const char *libm_level_name(LibmLevel level)
{
    for (const RecordedLevel &recorded : kRecordedLevels)
        if (recorded.level == level)
            return recorded.name;
    return "?";
}

std::string libm_probe_report()
{
    std::string report = std::string("glibc ") + gnu_get_libc_version() + "\n";
    char value[32];
    for (const ProbeResult &result : probe()) {
        std::snprintf(value, sizeof value, "%a", result.value);
        report += std::string(result.call) + " = " + value + "\n";
    }
    return report;
}
