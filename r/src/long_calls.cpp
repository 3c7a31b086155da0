/*
 * Reads the limit on one draw's time from R's options, and passes the library's refusal of a long
 * draw on with the option's name added; long_call_limit returns the seconds that refuse_long_draw
 * takes.
 */
#include "long_calls.h"

#include "arguments.h"
#include "boundary.h"
#include "variates/rules.hpp"
#include "variates/work.hpp"

namespace front_end {

SEXP long_call_limit_option = nullptr;

double long_call_limit(SEXP token)
{
    SEXP option = R_NilValue;
    calling_r(token, [&] {
        option = Rf_GetOption1(long_call_limit_option);
        expand_altrep(option);
    });
    // An option that was never set reads as NULL.
    if (Rf_isNull(option))
        return variates::work::kDefaultLimitSeconds;
    constexpr const char *name = "options(variates.long_call_limit)";
    const double seconds = single_number(option, name);
    variates::rules::check(variates::rules::rule::rate, seconds, name);
    return seconds;
}

void refuse_long_draw(double normals, const char *parameter, double limit_seconds)
{
    try {
        variates::work::refuse_long_draw(normals, parameter, limit_seconds);
    } catch (const variates::parameter_error &e) {
        // The parameter named stays the same; only the text of the rule grows.
        const std::string option =
            " (options(variates.long_call_limit = <seconds>) sets another limit)";
        throw variates::parameter_error(e.parameter(), e.rule() + option);
    }
}

}  // namespace front_end
