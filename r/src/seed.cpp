// Seeds and derived streams: vrseed's seed, vrstream's and vrstreams'
// entropy and spawn keys, and fresh entropy from the operating system.
#include <algorithm>
#include <string>
#include <vector>

#include "arguments.h"
#include "boundary.h"
#include "library_calls.h"
#include "streams.h"
#include "variates.h"
#include "variates/rules.hpp"
#include "variates/stream.hpp"

namespace {

namespace rules = variates::rules;

// Words of entropy or of a spawn key: whole numbers taken by their 32 bits,
// as seeds are; NULL is none.
std::vector<unsigned int> words_of(SEXP x, const char *name)
{
    std::vector<unsigned int> words;
    if (Rf_isNull(x))
        return words;
    const front_end::numbers values(x, name);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string entry =
            values.size() > 1 ? std::string(name) + "[" + std::to_string(i + 1) + "]" : name;
        rules::check(rules::rule::seed, values.data()[i], entry.c_str());
        words.push_back(static_cast<unsigned int>(rules::seed_bits(values.data()[i])));
    }
    return words;
}

int seed_of(SEXP seed)
{
    const double value = front_end::single_number(seed, "seed");
    rules::check(rules::rule::seed, value, "seed");
    return rules::seed_bits(value);
}

SEXP raw_of(const front_end::stream_bytes &bytes)
{
    SEXP raw = Rf_allocVector(RAWSXP, static_cast<R_xlen_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), RAW(raw));
    return raw;
}

}  // namespace

// The state setseedrng(seed) gives a fresh program, its pair cache empty.
extern "C" SEXP vr_seeded(SEXP seed)
{
    front_end::expand_altrep(seed);
    return front_end::routine([seed](front_end::outcome &out) {
        const front_end::stream_bytes seeded = variates::stream(seed_of(seed)).bytes();
        front_end::calling_r(out.token, [&] { out.keep(raw_of(seeded)); });
    });
}

// setseedrng(seed) called in the stream, which keeps a normal it holds, as
// it does for C code.
extern "C" SEXP vr_setseedrng(SEXP stream, SEXP seed)
{
    front_end::expand_altrep(seed);
    return front_end::routine([stream, seed](front_end::outcome &out) {
        const int bits = seed_of(seed);
        front_end::library_calls calls(
            out.token, front_end::stream_state(stream, out.token, front_end::use::replace));
        setseedrng(bits);
    });
}

// Derived states from the root entropy: one with the spawn key as given
// (n NULL), or n with the keys c(key, 0), ..., c(key, n - 1).
extern "C" SEXP vr_derived(SEXP entropy, SEXP key, SEXP n)
{
    front_end::expand_altrep(entropy);
    front_end::expand_altrep(key);
    front_end::expand_altrep(n);
    return front_end::routine([entropy, key, n](front_end::outcome &out) {
        const std::vector<unsigned int> root =
            words_of(entropy, "entropy");  // none: the library refuses
        std::vector<unsigned int> path = words_of(key, "key");
        const bool one = Rf_isNull(n);
        double count = 1;
        if (!one) {
            count = front_end::single_number(n, "n");
            rules::check(rules::rule::count, count, "n");
        }
        std::vector<front_end::stream_bytes> states;
        for (unsigned int i = 0; i < static_cast<unsigned int>(count); ++i) {
            std::vector<unsigned int> k = path;
            if (!one)
                k.push_back(i);
            states.push_back(variates::stream::derived(root, k).bytes());
        }
        front_end::calling_r(out.token, [&] {
            out.keep(Rf_allocVector(VECSXP, static_cast<R_xlen_t>(states.size())));
            for (std::size_t i = 0; i < states.size(); ++i)
                SET_VECTOR_ELT(out.value, static_cast<R_xlen_t>(i), raw_of(states[i]));
        });
    });
}

// 128 bits from the operating system, as four words.
extern "C" SEXP vr_fresh_entropy()
{
    return front_end::routine([](front_end::outcome &out) {
        const std::vector<unsigned int> words = variates::stream::fresh_entropy();
        front_end::calling_r(out.token, [&] {
            out.keep(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(words.size())));
            for (std::size_t i = 0; i < words.size(); ++i)
                REAL(out.value)[i] = words[i];
        });
    });
}
