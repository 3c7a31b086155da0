// vrstate's save and restore, with_stream's exchange, and the default
// stream R makes at load.
#include <algorithm>

#include "boundary.h"
#include "streams.h"
#include "variates/rules.hpp"

// A copy of the stream's state.
extern "C" SEXP vr_state(SEXP stream)
{
    return front_end::routine([stream](front_end::outcome &out) {
        const front_end::stream_bytes bytes =
            front_end::read_state(front_end::stream_state(stream, out.token, front_end::use::read));
        front_end::calling_r(out.token, [&] {
            out.keep(Rf_allocVector(RAWSXP, static_cast<R_xlen_t>(bytes.size())));
            std::copy(bytes.begin(), bytes.end(), RAW(out.value));
        });
    });
}

// The stream continues from a saved state, once the library accepts it.
extern "C" SEXP vr_restore(SEXP stream, SEXP state)
{
    return front_end::routine([stream, state](front_end::outcome &out) {
        if (TYPEOF(state) != RAWSXP)
            variates::rules::refuse("state",
                                    "must be a raw vector that vrstate() returned, or a stream");
        // Read first: the stream's own raw vector may be the one given.
        const front_end::stream_bytes bytes(RAW(state), RAW(state) + XLENGTH(state));
        unsigned char *target = front_end::stream_state(stream, out.token, front_end::use::replace);
        front_end::write_state(target, bytes.data(), bytes.size());
    });
}

// The stream object a call's stream argument names, a forked child's
// default stream derived first.
extern "C" SEXP vr_stream_object(SEXP stream)
{
    return front_end::routine([stream](front_end::outcome &out) {
        front_end::stream_state(stream, out.token, front_end::use::read);
        out.keep(front_end::stream_object(stream));
    });
}

extern "C" SEXP vr_use_stream(SEXP stream)
{
    return front_end::routine([stream](front_end::outcome &out) {
        if (!Rf_isNull(stream))
            front_end::stream_object(stream);  // refuses anything but a stream
        out.keep(front_end::use_in_place_of_default(stream));
    });
}

extern "C" SEXP vr_set_default(SEXP stream)
{
    front_end::set_default_stream(stream);
    return R_NilValue;
}
