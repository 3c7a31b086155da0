#include "streams.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "boundary.h"
#include "variates/rules.hpp"

namespace front_end {

namespace {

constexpr std::size_t kSize = variates::stream::kSize;

SEXP state_symbol = nullptr, origin_symbol = nullptr;
SEXP default_stream = nullptr;
SEXP default_state = nullptr;        // its raw vector, which only this file binds there
SEXP in_place_of_default = nullptr;  // with_stream()'s, or nullptr
unsigned char *live = nullptr;       // the state live in the generator, or nullptr

// Forks of this process since its default stream was last set, counted in
// the parent before each fork; a child keeps the number of its own fork.
unsigned forks_since_set = 0;
bool forked = false;
unsigned fork_number = 0;

void before_fork()
{
    ++forks_since_set;
}

void in_child()
{
    fork_number = forks_since_set - 1;
    forked = true;
    forks_since_set = 0;
}

// The raw vector bound to an object's `state`, read without calling R (an
// active binding, which would run R code, is taken for none); R_NilValue
// when there is none.
SEXP state_vector(SEXP object)
{
    if (!R_existsVarInFrame(object, state_symbol) || R_BindingIsActive(state_symbol, object))
        return R_NilValue;
    return Rf_findVarInFrame(object, state_symbol);
}

// A copy bound in place of a raw vector another R object shares (a user's
// `x <- s$state`), so that a draw moves only the stream's own bytes.
SEXP unshared(SEXP object, SEXP raw, SEXP token)
{
    calling_r(token, [&] {
        raw = PROTECT(Rf_duplicate(raw));
        Rf_defineVar(state_symbol, raw, object);
        if (object == default_stream)
            default_state = raw;
        UNPROTECT(1);
    });
    return raw;
}

// The child's default stream: derived from the parent's state at the fork
// (its bytes as words of entropy) with the fork's number as the key; its
// origin says so.
void derive_after_fork(SEXP object, unsigned char *state, SEXP token)
{
    std::vector<unsigned int> words(kSize / sizeof(unsigned int));
    std::memcpy(words.data(), state, kSize);
    const stream_bytes child = variates::stream::derived(words, {fork_number}).bytes();
    std::memcpy(state, child.data(), kSize);
    forked = false;
    calling_r(token, [&] {
        SEXP origin = PROTECT(Rf_allocVector(VECSXP, 2));
        SEXP names = PROTECT(Rf_allocVector(STRSXP, 2));
        SET_VECTOR_ELT(origin, 0, Rf_ScalarReal(fork_number));
        SEXP parent = Rf_findVarInFrame(object, origin_symbol);
        SET_VECTOR_ELT(origin, 1, parent == R_UnboundValue ? R_NilValue : parent);
        SET_STRING_ELT(names, 0, Rf_mkChar("fork"));
        SET_STRING_ELT(names, 1, Rf_mkChar("parent"));
        Rf_setAttrib(origin, R_NamesSymbol, names);
        Rf_defineVar(origin_symbol, origin, object);
        UNPROTECT(2);
    });
}

}  // namespace

SEXP stream_object(SEXP stream)
{
    if (Rf_isNull(stream))
        return in_place_of_default ? in_place_of_default : default_stream;
    if (TYPEOF(stream) != ENVSXP || !Rf_inherits(stream, "variates_stream"))
        variates::rules::refuse(
            "stream", "must be a stream of vrstream() or vrstreams(), or NULL for the default");
    return stream;
}

unsigned char *stream_state(SEXP stream, SEXP token, use how)
{
    SEXP object = stream_object(stream);
    SEXP raw = object == default_stream ? default_state : state_vector(object);
    if (TYPEOF(raw) != RAWSXP || XLENGTH(raw) != static_cast<R_xlen_t>(kSize))
        variates::rules::refuse("stream", "holds no state of the library's: it was altered");
    if (MAYBE_SHARED(raw) && RAW(raw) != live)  // the live one's bytes are in the generator
        raw = unshared(object, raw, token);
    unsigned char *state = RAW(raw);
    if (object == default_stream && how == use::replace) {
        forked = false;
        forks_since_set = 0;
    } else if (object == default_stream && forked) {
        derive_after_fork(object, state, token);
    }
    return state;
}

stream_bytes read_state(const unsigned char *state)
{
    if (state == live)
        return variates::stream::live().bytes();
    return stream_bytes(state, state + kSize);
}

void write_state(unsigned char *state, const unsigned char *bytes, std::size_t size)
{
    if (state == live) {
        variates::detail::state_call(
            variates_restore_state(bytes, static_cast<int>(std::min(size, kSize))));
        return;
    }
    const stream_bytes checked = variates::stream::from_bytes(bytes, size).bytes();
    std::memcpy(state, checked.data(), kSize);
}

live_state::live_state(unsigned char *state) : state_(state), outer_(live)
{
    if (state == live)
        return;
    variates::detail::state_call(variates_swap_state(state, static_cast<int>(kSize)));
    swapped_ = true;
    live = state;
}

live_state::~live_state()
{
    if (!swapped_)
        return;
    variates_swap_state(state_, static_cast<int>(kSize));
    live = outer_;
}

void set_default_stream(SEXP stream)
{
    R_PreserveObject(stream);
    if (default_stream)
        R_ReleaseObject(default_stream);
    default_stream = stream;
    default_state = state_vector(stream);
}

void prepare_streams()
{
    state_symbol = Rf_install("state");
    origin_symbol = Rf_install("origin");
    pthread_atfork(before_fork, nullptr, in_child);
}

SEXP use_in_place_of_default(SEXP stream)
{
    SEXP was = in_place_of_default ? in_place_of_default : R_NilValue;
    if (!Rf_isNull(stream))
        R_PreserveObject(stream);
    if (in_place_of_default)
        R_ReleaseObject(in_place_of_default);
    in_place_of_default = Rf_isNull(stream) ? nullptr : stream;
    return was;
}

}  // namespace front_end
