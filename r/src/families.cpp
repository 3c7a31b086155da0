// What the package was built from: the header's version and the R names of
// the families in the library's one list, for the tests to check against.
#define R_NO_REMAP
#include <R.h>
#include <Rinternals.h>

#include "variates.h"
#include "variates_functions.h"

extern "C" SEXP vr_header_version() { return Rf_mkString(VARIATES_VERSION_STRING); }

extern "C" SEXP vr_family_names()
{
#define R_NAME(family, python, r) #r,
    static const char *const names[] = {VARIATES_FAMILIES(R_NAME)};
#undef R_NAME
    const R_xlen_t count = sizeof names / sizeof names[0];
    SEXP out = PROTECT(Rf_allocVector(STRSXP, count));
    for (R_xlen_t i = 0; i < count; ++i)
        SET_STRING_ELT(out, i, Rf_mkChar(names[i]));
    UNPROTECT(1);
    return out;
}
