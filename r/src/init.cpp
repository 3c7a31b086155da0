// Registers the package's routines; nothing is found by name lookup.
#define R_NO_REMAP
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

#include "long_calls.h"

extern "C" {
SEXP vr_draw(SEXP call);
SEXP vr_seed(SEXP seed, SEXP keep_normal);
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

const R_CallMethodDef kCallRoutines[] = {
    {"vr_seed", entry(&vr_seed), 2},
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
    R_forceSymbols(dll, TRUE);
    front_end::long_call_limit_option = Rf_install("variates.long_call_limit");
}
