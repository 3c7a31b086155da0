// boundary.h: where R's longjmps meet C++.
//
// R leaves a routine by longjmp on an error, an interrupt or a condition
// handler's exit, and a longjmp skips C++ destructors. So each routine is
// two parts: a C part, routine(), that holds only R objects and plain
// data, and a C++ part, run by run_cpp(), which catches everything. The C++
// part calls R only through calling_r(), which stops a longjmp out of R and
// throws r_jump in its place; the C++ objects are then destroyed on the way
// out, and the C part passes the error, or the jump, on to R once they are
// gone.
#ifndef VARIATES_R_BOUNDARY_H
#define VARIATES_R_BOUNDARY_H

#define R_NO_REMAP
#include <R.h>
#include <Rinternals.h>

#include <csetjmp>
#include <cstdio>
#include <exception>
#include <new>
#include <type_traits>

#include "variates/rules.hpp"

namespace front_end {

// An R call left by longjmp; the routine's continuation token resumes it.
struct r_jump {};

// Runs call(), a few R API calls that may longjmp, so that a longjmp stops
// here and goes on as r_jump. call itself must hold no C++ object that needs
// destroying: the longjmp crosses it.
template <class Call>
void calling_r(SEXP token, Call &&call)
{
    using call_type = std::remove_reference_t<Call>;
    std::jmp_buf jumped;
    if (setjmp(jumped))
        throw r_jump{};
    R_UnwindProtect(
        [](void *data) {
            (*static_cast<call_type *>(data))();
            return R_NilValue;
        },
        &call,
        [](void *data, Rboolean jump) {
            if (jump)
                std::longjmp(*static_cast<std::jmp_buf *>(data), 1);
        },
        &jumped, token);
}

// What the C++ part of a routine leaves for its C part.
struct outcome {
    SEXP token;            // the continuation of a longjmp stopped by calling_r()
    PROTECT_INDEX at = 0;  // where the value is kept protected
    SEXP value = R_NilValue;
    bool jumped = false, failed = false;
    char message[1024] = "";

    // The routine's value, protected until the routine returns it.
    void keep(SEXP x)
    {
        value = x;
        REPROTECT(x, at);
    }
};

// Runs the C++ part; a refusal leaves "invalid 'name': rule" in the message.
template <class Work>
void run_cpp(outcome &out, Work &work) noexcept
{
    try {
        work(out);
        return;
    } catch (const r_jump &) {
        out.jumped = true;
        return;
    } catch (const variates::parameter_error &e) {
        std::snprintf(out.message, sizeof out.message, "invalid '%s': %s", e.parameter().c_str(),
                      e.rule().c_str());
    } catch (const std::bad_alloc &) {
        std::snprintf(out.message, sizeof out.message, "not enough memory for the draws");
    } catch (const std::exception &e) {
        std::snprintf(out.message, sizeof out.message, "%s", e.what());
    } catch (...) {
        std::snprintf(out.message, sizeof out.message, "unexpected failure");
    }
    out.failed = true;
}

// The C part of a routine: runs work(outcome &) as its C++ part, then
// returns the value it kept, or raises the R error or resumes the R jump it
// ended with, once its C++ objects are gone. Only plain data lives here, so
// the longjmps of Rf_error and R_ContinueUnwind skip nothing.
template <class Work>
SEXP routine(Work &&work)
{
    outcome out{PROTECT(R_MakeUnwindCont())};
    PROTECT_WITH_INDEX(R_NilValue, &out.at);
    run_cpp(out, work);
    if (out.jumped)
        R_ContinueUnwind(out.token);
    if (out.failed)
        Rf_error("%s", out.message);
    UNPROTECT(2);
    return out.value;
}

}  // namespace front_end

#endif  // VARIATES_R_BOUNDARY_H
