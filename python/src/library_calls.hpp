// The one place where the module calls into the library. Every draw runs
// while a library_calls guard lives: it swaps the caller's own stream (a
// Generator's, or the module's default one) in for the process-wide state
// behind rand() and out again when it ends, so that other users of rand()
// in the process neither shift it nor are shifted by it; it holds C's
// standard output for a family that may print the library's error line;
// and it counts the work done so that a long run of draws stops for Ctrl-C
// within milliseconds. A single C call cannot be interrupted: the long-call
// limit keeps each one short unless the caller lifts it.
#ifndef VARIATES_PYTHON_LIBRARY_CALLS_HPP
#define VARIATES_PYTHON_LIBRARY_CALLS_HPP

#include <pybind11/pybind11.h>

#include <cmath>
#include <optional>

#include "variates/failure.hpp"
#include "variates/stream.hpp"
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
    library_calls(variates::stream &stream, bool may_fail) : stream_(stream)
    {
        if (may_fail)
            output_.emplace();
        live_.emplace(stream_);
    }
    library_calls(const library_calls &) = delete;
    library_calls &operator=(const library_calls &) = delete;

    // After each draw of about `normals` normals: a failure the library
    // printed becomes library_error, and a pending signal its exception.
    // The stream is out while Python's signal handlers run, since they may
    // draw or call rand() themselves.
    void after(double normals)
    {
        if (output_)
            output_->check();
        if (!meter_.after(normals))
            return;
        live_.reset();
        if (PyErr_CheckSignals() != 0)
            throw py::error_already_set();
        live_.emplace(stream_);
    }

private:
    variates::stream &stream_;
    std::optional<variates::library_output> output_;
    std::optional<variates::stream::scope> live_;
    variates::work::interrupt_meter meter_;
};

}  // namespace variates_python

#endif  // VARIATES_PYTHON_LIBRARY_CALLS_HPP
