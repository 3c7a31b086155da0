// Registers the package's routines; nothing is found by name lookup.
#define R_NO_REMAP
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

#include "long_calls.h"
#include "streams.h"

extern "C" {
SEXP vr_draw(SEXP call);
SEXP vr_seeded(SEXP seed);
SEXP vr_setseedrng(SEXP stream, SEXP seed);
SEXP vr_derived(SEXP entropy, SEXP key, SEXP n);
SEXP vr_fresh_entropy();
SEXP vr_state(SEXP stream);
SEXP vr_restore(SEXP stream, SEXP state);
SEXP vr_stream_object(SEXP stream);
SEXP vr_use_stream(SEXP stream);
SEXP vr_set_default(SEXP stream);
SEXP vr_header_version();
SEXP vr_family_names();
}

namespace {

// R keeps every routine as a DL_FUNC; a cast through void (*)() says so.
template <class Routine>
DL_FUNC entry(Routine *routine)
{
    return reinterpret_cast<DL_FUNC>(reinterpret_cast<void (*)()>(routine));
}

// The cast in entry() drops each signature, so the number here is what R checks a .Call's argument
// count against; it must equal the SEXP parameters declared above, as 3 does for vr_derived. The
// null row ends the table.
const R_CallMethodDef kCallRoutines[] = {
    {"vr_seeded", entry(&vr_seeded), 1},
    {"vr_setseedrng", entry(&vr_setseedrng), 2},
    {"vr_derived", entry(&vr_derived), 3},
    {"vr_fresh_entropy", entry(&vr_fresh_entropy), 0},
    {"vr_state", entry(&vr_state), 1},
    {"vr_restore", entry(&vr_restore), 2},
    {"vr_stream_object", entry(&vr_stream_object), 1},
    {"vr_use_stream", entry(&vr_use_stream), 1},
    {"vr_set_default", entry(&vr_set_default), 1},
    {"vr_header_version", entry(&vr_header_version), 0},
    {"vr_family_names", entry(&vr_family_names), 0},
    {nullptr, nullptr, 0},
};

// vr_draw takes each family's own arguments: -1, any number.
const R_ExternalMethodDef kExternalRoutines[] = {
    {"vr_draw", entry(&vr_draw), -1},
    {nullptr, nullptr, 0},
};

}  // namespace

extern "C" void R_init_variates(DllInfo *dll)
{
    R_registerRoutines(dll, nullptr, kCallRoutines, nullptr, kExternalRoutines);
    R_useDynamicSymbols(dll, FALSE);
    // R code must then pass the registered symbol objects, such as C_vr_draw; a routine's name as
    // a string is refused.
    R_forceSymbols(dll, TRUE);
    // R never collects installed symbols, so this one needs no protection.
    front_end::long_call_limit_option = Rf_install("variates.long_call_limit");
    front_end::prepare_streams();
}
