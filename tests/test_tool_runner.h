// Runs the variates tool as a program, its standard output and standard
// error caught in files of the test process's own.
#ifndef VARIATES_TESTS_TEST_TOOL_RUNNER_H
#define VARIATES_TESTS_TEST_TOOL_RUNNER_H

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

struct Result {
    int status;  // the exit status, or -1 when the tool ended by a signal
    std::string out, err;
};

inline std::string slurp(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `arguments` go through the shell, so quote what it must not split.
inline Result run_tool(const std::string &arguments)
{
    // CTest runs the tests in parallel processes: each gets files of its own.
    const std::string base = testing::TempDir() + "variates_tool." + std::to_string(getpid());
    const std::string out = base + ".out", err = base + ".err";
    const std::string command = std::string(VARIATES_TOOL) + " " + arguments + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

#endif
