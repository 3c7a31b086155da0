// The one place where the module calls into the library. Every draw (and
// the seeding) runs while a library_calls guard lives: it is where the
// calls meet the process-wide stream, it holds C's standard output for a
// family that may print the library's error line, and it counts the work
// done so that a long run of draws stops for Ctrl-C within milliseconds.
// A single C call cannot be interrupted: the long-call limit keeps each
// one short unless the caller lifts it.
#ifndef VARIATES_PYTHON_LIBRARY_CALLS_HPP
#define VARIATES_PYTHON_LIBRARY_CALLS_HPP

#include <pybind11/pybind11.h>

#include <cmath>
#include <optional>

#include "variates/failure.hpp"
#include "variates/work.hpp"

namespace variates_python {

namespace py = pybind11;

// The longest single draw a call may ask for, in seconds of estimated work:
// ten minutes, or what set_long_call_limit() set (infinity for no limit).
inline double &long_call_limit()
{
    static double seconds = variates::work::kDefaultLimitSeconds;
    return seconds;
}

// Refuses, before anything is drawn, a draw estimated above the limit.
inline void refuse_long_draw(double normals, const char *parameter)
{
    variates::work::refuse_long_draw(normals, parameter, long_call_limit());
}

class library_calls {
public:
    explicit library_calls(bool may_fail)
    {
        if (may_fail)
            output_.emplace();
    }
    library_calls(const library_calls &) = delete;
    library_calls &operator=(const library_calls &) = delete;

    // After each draw of about `normals` normals: a failure the library
    // printed becomes library_error, and a pending signal its exception.
    void after(double normals)
    {
        if (output_)
            output_->check();
        if (meter_.after(normals) && PyErr_CheckSignals() != 0)
            throw py::error_already_set();
    }

private:
    std::optional<variates::library_output> output_;
    variates::work::interrupt_meter meter_;
};

}  // namespace variates_python

#endif  // VARIATES_PYTHON_LIBRARY_CALLS_HPP
