// The counting build: this program defines rand(), srand(), the maths
// routines and the CBLAS and LAPACK entry points itself, so that the library
// (linked in statically, compiled with -fno-builtin so that sqrt and floor
// are real calls) and the peers bind to these. Each counts and passes the
// call on to the next definition, the system's own. No <cmath> here: these
// are the definitions.
#include <dlfcn.h>

#include <cstddef>

#include "counting.h"

namespace {

enum Symbol {
    kRand,
    kSrand,
    kLog,
    kExp,
    kSqrt,
    kPow,
    kTan,
    kFloor,
    kDtrmm,
    kDsyrk,
    kDtrsm,
    kDpotrf,
    kSymbolCount
};
const char *const kNames[kSymbolCount] = {"rand",        "srand",       "log",         "exp",
                                          "sqrt",        "pow",         "tan",         "floor",
                                          "cblas_dtrmm", "cblas_dsyrk", "cblas_dtrsm", "dpotrf_"};
long counters[kSymbolCount];

template <typename Fn>
Fn next(Symbol symbol)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, kNames[symbol]));
}

}  // namespace

namespace suite::counting {

bool available()
{
    return true;
}

void reset()
{
    for (long &count : counters)
        count = 0;
}

std::map<std::string, long> counts()
{
    std::map<std::string, long> all;
    for (int s = 0; s < kSymbolCount; ++s)
        if (counters[s] != 0)
            all[kNames[s]] = counters[s];
    return all;
}

}  // namespace suite::counting

#define PASS_ON(symbol, type, ...)                    \
    ++counters[symbol];                               \
    static const auto system_fn = next<type>(symbol); \
    return system_fn(__VA_ARGS__)

extern "C" {

int rand(void)
{
    PASS_ON(kRand, int (*)(void));
}
void srand(unsigned seed)
{
    PASS_ON(kSrand, void (*)(unsigned), seed);
}
double log(double x)
{
    PASS_ON(kLog, double (*)(double), x);
}
double exp(double x)
{
    PASS_ON(kExp, double (*)(double), x);
}
double sqrt(double x)
{
    PASS_ON(kSqrt, double (*)(double), x);
}
double pow(double x, double y)
{
    PASS_ON(kPow, double (*)(double, double), x, y);
}
double tan(double x)
{
    PASS_ON(kTan, double (*)(double), x);
}
double floor(double x)
{
    PASS_ON(kFloor, double (*)(double), x);
}

void cblas_dtrmm(int layout, int side, int uplo, int trans, int diag, int m, int n, double alpha,
                 const double *a, int lda, double *b, int ldb)
{
    PASS_ON(kDtrmm,
            void (*)(int, int, int, int, int, int, int, double, const double *, int, double *, int),
            layout, side, uplo, trans, diag, m, n, alpha, a, lda, b, ldb);
}

void cblas_dtrsm(int layout, int side, int uplo, int trans, int diag, int m, int n, double alpha,
                 const double *a, int lda, double *b, int ldb)
{
    PASS_ON(kDtrsm,
            void (*)(int, int, int, int, int, int, int, double, const double *, int, double *, int),
            layout, side, uplo, trans, diag, m, n, alpha, a, lda, b, ldb);
}

void cblas_dsyrk(int layout, int uplo, int trans, int n, int k, double alpha, const double *a,
                 int lda, double beta, double *c, int ldc)
{
    PASS_ON(kDsyrk,
            void (*)(int, int, int, int, int, double, const double *, int, double, double *, int),
            layout, uplo, trans, n, k, alpha, a, lda, beta, c, ldc);
}

void dpotrf_(const char *uplo, const int *n, double *a, const int *lda, int *info, std::size_t len)
{
    PASS_ON(kDpotrf, void (*)(const char *, const int *, double *, const int *, int *, std::size_t),
            uplo, n, a, lda, info, len);
}

}  // extern "C"
