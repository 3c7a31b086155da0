// The variates tool stopped by SIGINT, SIGTERM or SIGHUP while it runs: its
// output ends at a whole draw, a JSON array is closed, a histogram is not
// printed, and the exit status is 128 + the signal's number.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "case_name.h"
#include "test_tool_runner.h"

namespace {

// Looks every 10 ms, for at most a minute (a slow emulator may need it).
bool wait_until(const std::function<bool()> &holds)
{
    for (int i = 0; i < 6000; ++i) {
        if (holds())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

off_t output_size(const RunningTool &tool)
{
    struct stat file;
    return stat(tool.out_path().c_str(), &file) == 0 ? file.st_size : 0;
}

bool has_output(const RunningTool &tool)
{
    return output_size(tool) > 0;
}

// Whether the process has a handler for `signal` (the caught set of its
// /proc status, a hexadecimal mask with bit signal - 1).
bool catches(pid_t pid, int signal)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::strtoull(line.c_str() + 7, nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Whether the process has become the tool: before its exec, a child of a
// test under valgrind is valgrind, which catches every signal itself.
bool runs_the_tool(pid_t pid)
{
    char *tool = realpath(VARIATES_TOOL, nullptr);
    char *exe = realpath(("/proc/" + std::to_string(pid) + "/exe").c_str(), nullptr);
    const bool same = tool != nullptr && exe != nullptr && std::string(tool) == exe;
    std::free(tool);
    std::free(exe);
    return same;
}

// Sends `signal` to the tool alone, or to its whole process group as Ctrl-C
// does (with a histogram's scan, the tool's forked copy too).
void send(const RunningTool &tool, int signal, bool to_group)
{
    ASSERT_EQ(kill(to_group ? -tool.pid() : tool.pid(), signal), 0);
}

// A number as JSON writes it, read whole by strtod.
bool json_number(const std::string &text, std::size_t &at)
{
    const std::size_t end = text.find_first_not_of("+-.0123456789eE", at);
    const std::string number = text.substr(at, end - at);
    char *rest = nullptr;
    std::strtod(number.c_str(), &rest);
    if (number.empty() || *rest != '\0')
        return false;
    at = end;
    return true;
}

// A number or an array of values, with spaces and newlines between tokens.
bool json_value(const std::string &text, std::size_t &at)
{
    const auto skip = [&] { at = std::min(text.size(), text.find_first_not_of(" \n", at)); };
    skip();
    if (at >= text.size() || text[at] != '[')
        return json_number(text, at);
    ++at;
    skip();
    if (at < text.size() && text[at] == ']')
        return ++at, true;
    for (;;) {
        if (!json_value(text, at))
            return false;
        skip();
        if (at >= text.size())
            return false;
        const char next = text[at++];
        if (next == ']')
            return true;
        if (next != ',')
            return false;
    }
}

// Every line holds `fields` numbers, separated by `between`; CSV has its
// header first.
void expect_whole_lines(const std::string &out, char between, int fields, bool header)
{
    std::istringstream lines(out);
    std::string line;
    if (header)
        std::getline(lines, line);
    long count = 0;
    while (std::getline(lines, line)) {
        ++count;
        std::istringstream items(line);
        std::string item;
        int found = 0;
        while (std::getline(items, item, between)) {
            ++found;
            char *rest = nullptr;
            std::strtod(item.c_str(), &rest);
            ASSERT_TRUE(!item.empty() && *rest == '\0') << "line " << count << ": '" << line << "'";
        }
        ASSERT_EQ(found, fields) << "line " << count << ": '" << line << "'";
    }
    EXPECT_GT(count, 0);
}

struct StopCase {
    const char *name;
    std::vector<std::string> arguments;
    int signal;
    bool to_group;
    char between;  // 0 for JSON
    int fields;
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

const std::string kForever = "100000000";

const StopCase kStops[] = {
    {"TextByCtrlC", {"normal", "-n", kForever}, SIGINT, true, ' ', 1},
    {"CsvByTerm", {"normal", "-n", kForever, "--format", "csv"}, SIGTERM, false, ',', 1},
    {"VectorsByHangup", {"permutation", "--size", "5", "-n", kForever}, SIGHUP, false, ' ', 5},
    {"JsonByInterrupt", {"normal", "-n", kForever, "--format", "json"}, SIGINT, false, 0, 1},
    {"JsonVectorsByCtrlC",
     {"permutation", "--size", "5", "-n", kForever, "--format", "json"},
     SIGINT,
     true,
     0,
     5},
};

class ToolStops : public testing::TestWithParam<StopCase> {};

// Signalled once its first block of output is written, mid-number as a rule.
TEST_P(ToolStops, AtAWholeDrawWithTheSignalsStatus)
{
    const StopCase &c = GetParam();
    RunningTool tool(c.arguments);
    ASSERT_GT(tool.pid(), 0);
    ASSERT_TRUE(wait_until([&] { return has_output(tool); }));
    send(tool, c.signal, c.to_group);
    const Result result = tool.finish();
    EXPECT_EQ(result.status, 128 + c.signal) << result.err;
    EXPECT_EQ(result.err, "");
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(result.out.back(), '\n');
    if (c.between != 0) {
        expect_whole_lines(result.out, c.between, c.fields, c.between == ',');
        return;
    }
    std::size_t at = 0;
    EXPECT_EQ(result.out[0], '[');
    EXPECT_TRUE(json_value(result.out, at)) << "stops at " << at << " of " << result.out.size();
    EXPECT_EQ(result.out.substr(at), "\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, ToolStops, testing::ValuesIn(kStops), CaseName());

struct HistogramStop {
    const char *name;
    std::vector<std::string> arguments;
    bool to_group;
};

void PrintTo(const HistogramStop &c, std::ostream *os)
{
    *os << c.name;
}

class ToolHistogramStops : public testing::TestWithParam<HistogramStop> {};

// The scan for the range runs in a forked copy of the tool: Ctrl-C reaches
// both, a signal sent to the tool alone must end the copy too, which would
// otherwise draw on for seconds. No process of the tool's group is left.
TEST_P(ToolHistogramStops, PrintNothingOfTheHistogram)
{
    const HistogramStop &c = GetParam();
    RunningTool tool(c.arguments);
    ASSERT_GT(tool.pid(), 0);
    const pid_t group = tool.pid();
    ASSERT_TRUE(
        wait_until([&] { return runs_the_tool(tool.pid()) && catches(tool.pid(), SIGINT); }));
    send(tool, SIGINT, c.to_group);
    const Result result = tool.finish();
    EXPECT_EQ(result.status, 130) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(kill(-group, 0) != 0 && errno == ESRCH) << "a process of the run is left";
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ToolHistogramStops,
    testing::Values(HistogramStop{"ScanByCtrlC", {"normal", "-n", kForever, "--histogram"}, true},
                    HistogramStop{"ScanByInterruptToTheToolAlone",
                                  {"normal", "-n", kForever, "--histogram"},
                                  false},
                    HistogramStop{"CountingByInterrupt",
                                  {"normal", "-n", kForever, "--histogram", "--range", "-1,1"},
                                  false}),
    CaseName());

// A run that ignores SIGINT, as a job a script puts in the background does,
// keeps ignoring it: it writes on, a megabyte past the point where a stop
// would have ended it within a few kilobytes, until SIGTERM stops it.
TEST(ToolSignals, AnIgnoredSignalStaysIgnored)
{
    signal(SIGINT, SIG_IGN);  // inherited through fork and exec
    RunningTool tool({"normal", "-n", kForever});
    signal(SIGINT, SIG_DFL);
    ASSERT_GT(tool.pid(), 0);
    ASSERT_TRUE(wait_until([&] { return has_output(tool); }));
    send(tool, SIGINT, false);
    const off_t signalled_at = output_size(tool);
    EXPECT_TRUE(wait_until([&] { return output_size(tool) > signalled_at + (1 << 20); }));
    send(tool, SIGTERM, false);
    EXPECT_EQ(tool.finish().status, 128 + SIGTERM);
}

}  // namespace
