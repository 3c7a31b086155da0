// vrseed: seeds the library's stream, forgetting a held normal unless asked
// to keep it.
#include "arguments.h"
#include "boundary.h"
#include "library_calls.h"
#include "variates.h"
#include "variates/rules.hpp"

namespace {

// setseedrng keeps a normal held in the pair cache; set.seed forgets R's
// held normal, and vrseed forgets the library's unless asked to keep it. No
// call empties the cache, but a probe tells whether it holds a normal: after
// the probe seed, a normal served from the cache draws nothing, so the next
// uniform is the probe's first; a normal made afresh draws a pair and holds
// its second, and the next uniform is a later one, which for this seed
// differs from the first. Then one more normal takes the held one.
constexpr int kProbeSeed = 1;

void forget_held_normal()
{
    setseedrng(kProbeSeed);
    const double first = uniformrng();
    setseedrng(kProbeSeed);
    normalrng();
    if (uniformrng() != first)
        normalrng();
}

}  // namespace

extern "C" SEXP vr_seed(SEXP seed, SEXP keep_normal)
{
    const bool keep = Rf_asLogical(keep_normal) == TRUE;
    front_end::expand_altrep(seed);
    return front_end::routine([seed, keep](front_end::outcome &out) {
        namespace rules = variates::rules;
        const double value = front_end::single_number(seed, "seed");
        rules::check(rules::rule::seed, value, "seed");
        front_end::library_calls calls(out.token);
        if (!keep)
            forget_held_normal();
        setseedrng(rules::seed_bits(value));
    });
}
