// Runs the variates tool as a program, its standard output and standard
// error caught in files of the test process's own.
#ifndef VARIATES_TESTS_TEST_TOOL_RUNNER_H
#define VARIATES_TESTS_TEST_TOOL_RUNNER_H

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    const std::string command =
        std::string(VARIATES_TOOL) + " " + arguments + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

// A run of the tool that the test signals while it runs: a child process
// in a process group of its own, as a shell starts a job, with its standard
// output and error in files. A run the test does not finish (an assertion
// failed first) is killed when it goes out of scope.
class RunningTool {
public:
    // `arguments` go to the tool as they are, without a shell.
    explicit RunningTool(const std::vector<std::string> &arguments)
    {
        static int runs = 0;
        const std::string base = testing::TempDir() + "variates_running." +
                                 std::to_string(getpid()) + "." + std::to_string(++runs);
        out_ = base + ".out";
        err_ = base + ".err";
        std::vector<char *> argv{const_cast<char *>(VARIATES_TOOL)};
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
                _exit(127);
            execv(VARIATES_TOOL, argv.data());
            _exit(127);
        }
        if (pid_ > 0)
            setpgid(pid_, pid_);  // in both processes, whichever runs first
    }

    ~RunningTool()
    {
        if (pid_ > 0) {
            kill(-pid_, SIGKILL);
            finish();
        }
    }

    RunningTool(const RunningTool &) = delete;
    RunningTool &operator=(const RunningTool &) = delete;

    pid_t pid() const { return pid_; }
    const std::string &out_path() const { return out_; }

    // Waits for the tool's end and takes its output.
    Result finish()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out_), slurp(err_)};
        std::remove(out_.c_str());
        std::remove(err_.c_str());
        return result;
    }

private:
    pid_t pid_;
    std::string out_, err_;
};

#endif
