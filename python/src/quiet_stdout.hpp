// Standard output held in a memory file while a C call that may print its
// error line runs, so that the line never reaches the user and the binding
// learns that the call reported a failure.
#ifndef VARIATES_PYTHON_QUIET_STDOUT_HPP
#define VARIATES_PYTHON_QUIET_STDOUT_HPP

#include <pybind11/pybind11.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
            close(sink_);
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

    // Whether anything was printed since the guard began.
    bool printed() const
    {
        std::fflush(stdout);
        struct stat status {};
        return fstat(sink_, &status) == 0 && status.st_size > 0;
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

}  // namespace variates_python

#endif  // VARIATES_PYTHON_QUIET_STDOUT_HPP
