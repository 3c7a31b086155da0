// Registers the package's .Call routines; nothing is found by name lookup.
#define R_NO_REMAP
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

// One X(routine, argument count) per .Call routine, called from R as C_<routine>.
#define VARIATES_R_ROUTINES(X) \
    X(vr_seed, 2)              \
    X(vr_unif, 3)              \
    X(vr_dunif, 3)             \
    X(vr_norm, 3)              \
    X(vr_tnorm, 5)             \
    X(vr_normmix, 4)           \
    X(vr_gamma, 4)             \
    X(vr_invgamma, 3)          \
    X(vr_beta, 3)              \
    X(vr_gbeta, 5)             \
    X(vr_chisq, 2)             \
    X(vr_exp, 2)               \
    X(vr_cauchy, 3)            \
    X(vr_discrete, 2)          \
    X(vr_binom, 3)             \
    X(vr_pois, 2)              \
    X(vr_perm, 1)              \
    X(vr_osample, 2)           \
    X(vr_sample, 2)            \
    X(vr_lhs, 2)               \
    X(vr_largelhs, 2)          \
    X(vr_mvnorm, 4)            \
    X(vr_mvnormmix, 5)         \
    X(vr_direction, 2)         \
    X(vr_wishartfactor, 4)     \
    X(vr_wishart, 4)           \
    X(vr_invwishart, 4)        \
    X(vr_header_version, 0)    \
    X(vr_family_names, 0)

#define DECLARE(routine, count) SEXP routine(ARGUMENTS_##count);
#define ARGUMENTS_0 void
#define ARGUMENTS_1 SEXP
#define ARGUMENTS_2 SEXP, SEXP
#define ARGUMENTS_3 SEXP, SEXP, SEXP
#define ARGUMENTS_4 SEXP, SEXP, SEXP, SEXP
#define ARGUMENTS_5 SEXP, SEXP, SEXP, SEXP, SEXP
extern "C" {
VARIATES_R_ROUTINES(DECLARE)
}

#define ENTRY(routine, count) {#routine, reinterpret_cast<DL_FUNC>(&routine), count},
static const R_CallMethodDef kRoutines[] = {VARIATES_R_ROUTINES(ENTRY){nullptr, nullptr, 0}};

extern "C" void R_init_variates(DllInfo *dll)
{
    R_registerRoutines(dll, nullptr, kRoutines, nullptr, nullptr);
    R_useDynamicSymbols(dll, FALSE);
    R_forceSymbols(dll, TRUE);
}
