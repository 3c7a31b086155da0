// long_calls.h: one draw estimated to take longer than a limit is refused
// before anything is drawn. The limit is ten minutes, or the seconds of
// options(variates.long_call_limit) (Inf: no limit).
#ifndef VARIATES_R_LONG_CALLS_H
#define VARIATES_R_LONG_CALLS_H

#define R_NO_REMAP
#include <R.h>
#include <Rinternals.h>

namespace front_end {

// Made at load, so that naming the option allocates nothing.
extern SEXP long_call_limit_option;

// The limit in seconds, read through calling_r(token); throws
// parameter_error for an option that is not a number above 0.
double long_call_limit(SEXP token);

// Refuses a draw of about `normals` normals estimated above limit_seconds,
// naming the parameter that makes it long and the option.
void refuse_long_draw(double normals, const char *parameter, double limit_seconds);

}  // namespace front_end

#endif  // VARIATES_R_LONG_CALLS_H
