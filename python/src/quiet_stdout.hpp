// Standard output held in a memory file while a C call that may print its
// error line runs, so that the line never reaches the user and the binding
// learns that the call reported a failure. Whatever else reaches standard
// output meanwhile (another thread's) is passed on by the caller.
#ifndef VARIATES_PYTHON_QUIET_STDOUT_HPP
#define VARIATES_PYTHON_QUIET_STDOUT_HPP

#include <pybind11/pybind11.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace variates_python {

class QuietStdout {
public:
    QuietStdout()
    {
        std::fflush(stdout);
        sink_ = memfd_create("variates-stdout", MFD_CLOEXEC);
        if (sink_ < 0)
            raise_os_error();
        saved_ = dup(STDOUT_FILENO);  // -1 when the process has no stdout; it is closed again after
        if (dup2(sink_, STDOUT_FILENO) < 0) {
            const int error = errno;
            close(sink_);
            if (saved_ >= 0)
                close(saved_);
            errno = error;
            raise_os_error();
        }
    }
    QuietStdout(const QuietStdout &) = delete;
    QuietStdout &operator=(const QuietStdout &) = delete;

    ~QuietStdout()
    {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        } else {
            close(STDOUT_FILENO);
        }
        close(sink_);
    }

    // What was printed since the guard began.
    std::string captured() const
    {
        std::fflush(stdout);
        std::string text;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = pread(sink_, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        return text;
    }

private:
    [[noreturn]] static void raise_os_error()
    {
        PyErr_SetFromErrno(PyExc_OSError);
        throw pybind11::error_already_set();
    }

    int sink_ = -1;
    int saved_ = -1;
};

// Removes every copy of `line` from `text`; says whether there was one.
inline bool remove_lines(std::string &text, const std::string &line)
{
    bool found = false;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at)) {
        text.erase(at, line.size());
        found = true;
    }
    return found;
}

// Writes text to standard output as the C library would have.
inline void pass_on(const std::string &text)
{
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_QUIET_STDOUT_HPP
