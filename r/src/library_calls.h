// library_calls.h: the one place where the package calls the library.
//
// Every call into the library, a draw or a seed, is made while a
// library_calls object lives: it makes the call's stream live in the
// generator behind rand() before the calls and takes it out after them,
// however they end (streams.h), so that the package's streams and every
// other caller of rand() in the process leave each other alone. While it
// lives R looks for an interrupt after every stretch of work (counted in
// normals, whatever one draw costs), through calling_r(), so that an
// interrupt first unwinds the C++ objects of the draws.
#ifndef VARIATES_R_LIBRARY_CALLS_H
#define VARIATES_R_LIBRARY_CALLS_H

#include "boundary.h"
#include "streams.h"
#include "variates/work.hpp"

namespace front_end {

class library_calls {
public:
    library_calls(SEXP token, unsigned char *state) : token_(token), live_(state) {}
    library_calls(const library_calls &) = delete;
    library_calls &operator=(const library_calls &) = delete;

    // After a draw of about `normals` normals.
    void after(double normals)
    {
        if (meter_.after(normals))
            calling_r(token_, [] { R_CheckUserInterrupt(); });
    }

private:
    SEXP token_;
    live_state live_;
    variates::work::interrupt_meter meter_;
};

}  // namespace front_end

#endif  // VARIATES_R_LIBRARY_CALLS_H
