// Inverse Wishart draws whose inverse is not finite: a tiny scale makes
// M = C^-1' C^-1 overflow, an infinite nu or scale entry makes C itself
// infinite. What the solve and the factorisation make of infinities differs
// between BLAS and LAPACK implementations; the answer may not. Built twice,
// like the Wishart tests: against the system's BLAS and LAPACK and against
// the reference ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "matrix_support.h"
#include "variates.h"

using matrix_support::kFactorisationLine;
using matrix_support::kLower;
using matrix_support::kUpper;
using matrix_support::start_stream;
using matrix_support::stdout_of;

namespace {

using Matrix = std::vector<double>;

const double kInf = std::numeric_limits<double>::infinity();

struct NotFiniteCase {
    std::string name;
    int n;
    int uplo;
    double scale_diagonal;
    double nu;
};

void PrintTo(const NotFiniteCase &c, std::ostream *os)
{
    *os << c.name;
}

Matrix diagonal(int n, double value)
{
    Matrix m(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        m[static_cast<std::size_t>(i) * n + i] = value;
    return m;
}

class InverseWishartNotFinite : public testing::TestWithParam<NotFiniteCase> {};

// One line-117 error line, NaN throughout both outputs as for a singular C,
// and the draws of simul_chol_wishart, no more and no fewer.
TEST_P(InverseWishartNotFinite, IsReportedAndFilledAsTheSingularCase)
{
    const NotFiniteCase &c = GetParam();
    const Matrix scale = diagonal(c.n, c.scale_diagonal);
    Matrix chol(scale.size());
    start_stream(17);
    simul_chol_wishart(chol.data(), scale.data(), c.n, c.uplo, c.nu);
    const double next = normalrng();

    Matrix out(scale.size(), -7.25), factor(scale.size(), -7.25);
    start_stream(17);
    EXPECT_EQ(stdout_of([&] {
                  simul_invwishart(out.data(), factor.data(), scale.data(), c.n, c.uplo, c.nu);
              }),
              kFactorisationLine);
    for (std::size_t k = 0; k < out.size(); ++k) {
        EXPECT_TRUE(std::isnan(out[k])) << "out element " << k << ": " << out[k];
        EXPECT_TRUE(std::isnan(factor[k])) << "factor element " << k << ": " << factor[k];
    }
    EXPECT_EQ(normalrng(), next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InverseWishartNotFinite,
    testing::Values(NotFiniteCase{"TinyScaleOverflowsM", 3, kLower, 1e-200, 10.0},
                    NotFiniteCase{"TinyUpperScaleOverflowsM", 3, kUpper, 1e-200, 10.0},
                    NotFiniteCase{"TinyScaleOneByOne", 1, kLower, 1e-170, 4.0},
                    NotFiniteCase{"InfiniteNu", 3, kLower, 1.0, kInf},
                    NotFiniteCase{"InfiniteNuOneByOne", 1, kLower, 1.0, kInf},
                    NotFiniteCase{"InfiniteScale", 2, kLower, kInf, 5.0}),
    CaseName());

// The largest M that does not overflow is still served as a draw.
TEST(InverseWishartNotFinite, SmallScaleWithFiniteMIsADraw)
{
    constexpr int n = 2;
    const Matrix scale = diagonal(n, 1e-150);
    Matrix out(n * n), factor(n * n);
    start_stream(17);
    EXPECT_EQ(stdout_of([&] {
                  simul_invwishart(out.data(), factor.data(), scale.data(), n, kLower, 6.0);
              }),
              "");
    for (std::size_t k = 0; k < out.size(); ++k) {
        EXPECT_TRUE(std::isfinite(out[k])) << "out element " << k;
        EXPECT_TRUE(std::isfinite(factor[k])) << "factor element " << k;
    }
    EXPECT_GT(out[0], 1e290);
}

}  // namespace
