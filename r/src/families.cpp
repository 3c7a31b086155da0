// What the package was built from: the header's version and the R names of
// the family table, for the tests to check against.
#define R_NO_REMAP
#include <R.h>
#include <Rinternals.h>

#include "variates.h"
#include "variates/families.hpp"

extern "C" SEXP vr_header_version()
{
    return Rf_mkString(VARIATES_VERSION_STRING);
}

extern "C" SEXP vr_family_names()
{
    namespace families = variates::families;
    R_xlen_t count = 0;
    for (const families::family &f : families::kFamilies)
        count += f.r != nullptr;
    SEXP out = PROTECT(Rf_allocVector(STRSXP, count));
    R_xlen_t i = 0;
    for (const families::family &f : families::kFamilies)
        if (f.r)
            SET_STRING_ELT(out, i++, Rf_mkChar(f.r));
    UNPROTECT(1);
    return out;
}
