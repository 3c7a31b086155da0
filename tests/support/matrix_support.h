// Helpers for the multivariate and matrix tests: the exact error line,
// standard output captured around a call, and a reference stream of
// standard normals to compare draw orders against.
#ifndef VARIATES_TESTS_MATRIX_SUPPORT_H
#define VARIATES_TESTS_MATRIX_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_rand.h"
#include "variates.h"

namespace matrix_support {

inline std::string error_line(const char *path, int line)
{
    return "ERROR at file " + std::string(path) + " in line " + std::to_string(line) + "\n";
}

const std::string kMultNormalLine66 = error_line("../src/rng_mult_normal", 66);
const std::string kMultNormalLine104 = error_line("../src/rng_mult_normal", 104);
const std::string kBadSelectorLine = error_line("../src/rng_wishart", 100);
const std::string kFactorisationLine = error_line("../src/rng_invwishart", 117);

// The CBLAS triangle selectors the Wishart family takes as uplo.
constexpr int kLower = 122, kUpper = 121;

// Everything `call` prints on standard output.
template <typename Call>
std::string stdout_of(Call call)
{
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

// Seeds the generator with an empty pair cache.
inline void start_stream(unsigned seed)
{
    scripted::empty_pair_cache();
    setseedrng(static_cast<int>(seed));
}

// The first `count` standard normals after start_stream(seed).
inline std::vector<double> normals_of_stream(unsigned seed, int count)
{
    start_stream(seed);
    std::vector<double> normals(count);
    for (double &z : normals)
        simul_std_normal(&z);
    return normals;
}

}  // namespace matrix_support

#endif
