// streams.h: where the package keeps its streams between calls, and which
// one is live in the generator behind rand() during a call.
//
// A stream is an R environment of class variates_stream (vrstream) whose
// binding `state` holds the stream's state, the bytes variates_save_state
// writes. The default stream is one of them too, made at load and held
// here; with_stream() may put another in its place. Between calls every
// stream's bytes stay in its raw vector, so nothing else that calls rand()
// in the process moves them, nor they it; a call makes them live for its
// draws (library_calls) and takes them out again.
//
// A forked child that draws from the default stream before it was given
// one of its own draws from a stream derived from the parent's state at the
// fork and the fork's number among the parent's forks since its default
// stream was last set, so that the children of mclapply get distinct
// streams, the same ones for the same parent stream.
#ifndef VARIATES_R_STREAMS_H
#define VARIATES_R_STREAMS_H

#define R_NO_REMAP
#include <R.h>
#include <Rinternals.h>

#include <cstddef>

#include "variates/stream.hpp"

namespace front_end {

using stream_bytes = variates::stream::bytes_type;

// What a call wants of its stream's state.
enum class use : unsigned char { draw, read, replace };

// The state of the stream a call names (NULL: the default, or the stream
// with_stream() put in its place), ready for use: a forked child's default
// stream derived unless the call replaces it; a raw vector some other R
// object shares copied first. Calls R through calling_r(token).
unsigned char *stream_state(SEXP stream, SEXP token, use how = use::draw);

// The stream object a call names, as stream_state() resolves it.
SEXP stream_object(SEXP stream);

// The bytes of a state, read from the generator when the stream is live.
stream_bytes read_state(const unsigned char *state);

// The state takes the given bytes (in the generator when it is live), once
// the library has accepted them; throws variates::state_error when it
// refuses them.
void write_state(unsigned char *state, const unsigned char *bytes, std::size_t size);

// While one lives, the state is live in the generator (unless it is already,
// in a call made from inside another call's draws), and is taken back out
// when it ends, however it ends.
class live_state {
public:
    explicit live_state(unsigned char *state);
    ~live_state();
    live_state(const live_state &) = delete;
    live_state &operator=(const live_state &) = delete;

private:
    unsigned char *state_;
    unsigned char *outer_;  // what was live before
    bool swapped_ = false;
};

// At load: the names of the bindings, and the hooks that number the
// process's forks; then the default stream, which R makes.
void prepare_streams();
void set_default_stream(SEXP stream);

// with_stream(): the stream in place of the default (R_NilValue for none);
// returns the one that was.
SEXP use_in_place_of_default(SEXP stream);

}  // namespace front_end

#endif  // VARIATES_R_STREAMS_H
