// Built twice: against the system's BLAS and LAPACK, whichever
// update-alternatives selects, and pinned to the reference implementations,
// whose argument checks end the process on a bad call
// (VARIATES_EXPECT_REFERENCE_BLAS).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "matrix_support.h"
#include "scripted_rand.h"
#include "variates.h"

using matrix_support::kBadSelectorLine;
using matrix_support::kFactorisationLine;
using matrix_support::kLower;
using matrix_support::kUpper;
using matrix_support::normals_of_stream;
using matrix_support::start_stream;
using matrix_support::stdout_of;
using scripted::DrawCount;

namespace {

using Matrix = std::vector<double>;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Marks memory a call must not write. It is exact in binary and equals itself, which NaN does not,
// so EXPECT_EQ can show that it survived.
constexpr double kUntouched = -7.25;

// Matrices are stored by rows, so (i, j) is element i * n + j; the cast keeps the product out of
// int.
double at(const Matrix &m, int n, int i, int j)
{
    return m[static_cast<std::size_t>(i) * n + j];
}

Matrix transpose(const Matrix &a, int n)
{
    Matrix t(a.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            t[j * n + i] = a[i * n + j];
    return t;
}

// Plain triple loop kept apart from the BLAS under test, so that a product it confirms does not
// rest on the same library. The result must start at zero because each entry is built up by
// addition.
Matrix multiply(const Matrix &a, const Matrix &b, int n)
{
    Matrix c(a.size(), 0.0);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j)
                c[i * n + j] += a[i * n + k] * b[k * n + j];
    return c;
}

Matrix identity(int n)
{
    Matrix m(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        m[i * n + i] = 1.0;
    return m;
}

// A well-conditioned lower factor of dimension n; the strict upper triangle
// holds `above`.
Matrix lower_factor(int n, double above = 0.0)
{
    Matrix m(static_cast<std::size_t>(n) * n);
    // For n = 3 the diagonal is 1.5, 1.75, 2 and the entries below it are 0.25 at (1, 0), about
    // 0.167 at (2, 0) and 0.1 at (2, 1). The diagonal stays well away from zero, so the factor can
    // be inverted.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            m[i * n + j] = j > i ? above : j == i ? 1.5 + 0.25 * i : 0.5 / (1 + i + 2 * j);
    return m;
}

void expect_strict_upper_zero(const Matrix &m, int n, const char *what)
{
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            EXPECT_EQ(at(m, n, i, j), 0.0) << what << " (" << i << ", " << j << ")";
}

// Compares the diagonal and what lies below it. Differences above the diagonal pass unnoticed, so
// callers check that part with expect_strict_upper_zero or by passing the transpose as well.
void expect_lower_near(const Matrix &actual, const Matrix &expected, int n, double tolerance,
                       const char *what)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            EXPECT_NEAR(at(actual, n, i, j), at(expected, n, i, j), tolerance)
                << what << " (" << i << ", " << j << ")";
}

// The Bartlett factor the stream z gives when row i's diagonal takes
// counts[i] squared normals; `used` receives the number of normals taken.
Matrix bartlett_from(const std::vector<double> &z, int n, const std::vector<int> &counts,
                     std::size_t *used)
{
    Matrix b(static_cast<std::size_t>(n) * n, 0.0);
    std::size_t next = 0;
    for (int i = 0; i < n; ++i) {
        // Within a row the entries left of the diagonal take their normals before the diagonal
        // does. With counts {3, 2}, z[0] to z[2] make (0, 0), z[3] is (1, 0), z[4] and z[5] make
        // (1, 1), and used becomes 6. The squares are added in stream order because callers
        // compare the result for exact equality, and another order could round differently.
        for (int j = 0; j < i; ++j)
            b[i * n + j] = z[next++];
        double sum = 0.0;
        for (int k = 0; k < counts[i]; ++k, ++next)
            sum += z[next] * z[next];
        b[i * n + i] = std::sqrt(sum);
    }
    *used = next;
    return b;
}

}  // namespace

// The reference BLAS and LAPACK answer a bad argument by ending the process,
// with status 0: an end inside a test must fail it, not pass it.
const bool kEndInsideATestFails = [] {
    testing::UnitTest::GetInstance();  // built first, so it outlives the handler
    std::atexit([] {
        // Null once no test is running, so the ordinary exit after the last test keeps its own
        // status.
        const testing::TestInfo *running = testing::UnitTest::GetInstance()->current_test_info();
        if (running != nullptr) {
            std::fprintf(stderr, "process ended inside %s.%s\n", running->test_suite_name(),
                         running->name());
            // Exit handlers are already running here, and calling exit again would be undefined.
            // _Exit ends the process at once with a failing status.
            std::_Exit(1);
        }
    });
    return true;
}();

#ifdef VARIATES_EXPECT_REFERENCE_BLAS
// The point of this executable: make sure the loader bound the reference
// libraries and not the system alternative.
TEST(ReferenceBlas, IsTheImplementationInUse)
{
    // Each symbol is looked up as the loader resolves it, then traced back to the file that holds
    // it. The cblas_ names must come from a path containing /blas/ and dpotrf_ from one containing
    // /lapack/.
    for (const char *symbol : {"cblas_dtrmm", "cblas_dsyrk", "cblas_dtrsm", "dpotrf_"}) {
        Dl_info info{};
        ASSERT_NE(dladdr(dlsym(RTLD_DEFAULT, symbol), &info), 0) << symbol;
        const std::string library = info.dli_fname;
        const std::string expected_dir = symbol[0] == 'c' ? "/blas/" : "/lapack/";
        EXPECT_NE(library.find(expected_dir), std::string::npos) << symbol << " from " << library;
    }
}
#endif

// ---- Bartlett factor: draw order and diagonal counts ----

struct BartlettCase {
    const char *name;
    int n;
    double nu;
    // Entry i is the whole part of nu minus i, or 0 where that is negative or nu is NaN.
    std::vector<int> diagonal_counts;
};

void PrintTo(const BartlettCase &c, std::ostream *os)
{
    *os << c.name;
}

class BartlettFactor : public testing::TestWithParam<BartlettCase> {};

// A bad selector leaves the factor unscaled, so it is B itself, exactly.
TEST_P(BartlettFactor, IsDrawnRowByRowWithTheDiagonalCounts)
{
    const BartlettCase &c = GetParam();
    // More normals than the factor uses, since z[used], the one after the last taken, is read as
    // well.
    const std::vector<double> z = normals_of_stream(31, c.n * (c.n + 8));
    std::size_t used;
    const Matrix expected = bartlett_from(z, c.n, c.diagonal_counts, &used);

    // NaN equals nothing, so an element the call leaves unwritten, including a zero above the
    // diagonal, fails the comparison with expected.
    Matrix factor(static_cast<std::size_t>(c.n) * c.n, kNaN);
    start_stream(31);
    const std::string printed =
        stdout_of([&] { simul_chol_wishart(factor.data(), nullptr, c.n, 0, c.nu); });
    EXPECT_EQ(printed, kBadSelectorLine);
    EXPECT_EQ(factor, expected);
    // The next normal shows that the call took exactly the expected number, counting one that may
    // be held from a pair.
    EXPECT_EQ(normalrng(), z[used]) << "draws taken: not " << used;
}

// For nu = 2.5 and n = 3 the whole part is 2, so the rows take 2, 1 and 0 squares. With three
// normals below the diagonal that makes six in all. A count of 0 leaves an empty sum and a zero on
// the diagonal, but the normals to its left are still drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, BartlettFactor,
    testing::Values(BartlettCase{"n1_nu4", 1, 4.0, {4}}, BartlettCase{"n2_nu3", 2, 3.0, {3, 2}},
                    BartlettCase{"n3_nu2_5_drops_the_fraction", 3, 2.5, {2, 1, 0}},
                    BartlettCase{"n4_nu6", 4, 6.0, {6, 5, 4, 3}},
                    BartlettCase{"n3_nu0_5_no_diagonal_draws", 3, 0.5, {0, 0, 0}},
                    BartlettCase{"n2_nu_nan_no_diagonal_draws", 2, kNaN, {0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CholWishart, IdentityScaleGivesTheBartlettFactorForBothSelectors)
{
    constexpr int n = 4;
    const std::vector<double> z = normals_of_stream(5, 40);
    std::size_t used;
    const Matrix expected = bartlett_from(z, n, {6, 5, 4, 3}, &used);
    const Matrix scale = identity(n);
    // The identity is its own transpose, so both selectors must give the same factor, and
    // multiplying by ones and zeros adds no rounding that would spoil the exact comparison.
    for (int uplo : {kLower, kUpper}) {
        Matrix factor(n * n, kNaN);
        start_stream(5);
        EXPECT_EQ(stdout_of([&] { simul_chol_wishart(factor.data(), scale.data(), n, uplo, 6.0); }),
                  "");
        EXPECT_EQ(factor, expected) << "uplo " << uplo;
    }
}

// ---- Closed forms for n = 1 ----

TEST(Wishart, DimensionOneClosedForms)
{
    const std::vector<double> z = normals_of_stream(77, 5);
    const double t = -1.5;
    // With nu = 4 the single diagonal is the root of four squares, added left to right as the
    // generator adds them so that equality can be exact. The scale t is negative, which makes c
    // negative too.
    const double c = t * std::sqrt(((z[0] * z[0] + z[1] * z[1]) + z[2] * z[2]) + z[3] * z[3]);

    double factor, out;
    start_stream(77);
    simul_chol_wishart(&factor, &t, 1, kLower, 4.0);
    EXPECT_EQ(factor, c);
    EXPECT_EQ(normalrng(), z[4]);

    start_stream(77);
    simul_wishart(&out, &factor, &t, 1, kLower, 4.0);
    EXPECT_EQ(factor, c);
    EXPECT_EQ(out, c * c);

    start_stream(77);
    simul_invwishart(&out, &factor, &t, 1, kLower, 4.0);
    // The inverse goes through further divisions and roots, so a few units in the last place are
    // allowed.
    EXPECT_DOUBLE_EQ(out, 1.0 / (c * c));
    // Here the factor belongs to the inverse matrix, not to the Wishart matrix. A Cholesky factor
    // has a positive diagonal, so the sign of c is lost.
    EXPECT_DOUBLE_EQ(factor, 1.0 / std::fabs(c));
    EXPECT_EQ(normalrng(), z[4]);
}

// From nu = 2^31 - 1 on each diagonal is one chi-squared variate drawn
// through the gamma generator rather than a sum of that many squares.
TEST(Wishart, DegreesOfFreedomBeyondTheSummingLimit)
{
    const double t = 2.0;
    double factor;
    start_stream(5);
    simul_chol_wishart(&factor, &t, 1, kLower, INFINITY);
    EXPECT_EQ(factor, INFINITY);

    // Row 3 of nu = 2^31 has 2^31 - 2 degrees of freedom: still one variate.
    const std::vector<double> identity3 = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<double> factor3(9);
    simul_chol_wishart(factor3.data(), identity3.data(), 3, kLower, 0x1p31);
    // The root of a chi-squared variate with about 2^31 degrees of freedom has a relative spread
    // near 1.5e-5, so 1e-3 leaves ample room while a wrong count or scale would still show.
    EXPECT_NEAR(factor3[8] / std::sqrt(0x1p31), 1.0, 1e-3);

    const double nu = 6e9;
    start_stream(5);
    double g;
    // A chi-squared variate with k degrees of freedom is a gamma variate of shape k / 2 and rate 1
    // / 2, here 3e9 and 0.5 with mean 6e9. Restarting the stream before each call lets the two be
    // compared exactly.
    simul_gamma(&g, std::floor(nu) * 0.5, 0.5);
    start_stream(5);
    simul_chol_wishart(&factor, &t, 1, kLower, nu);
    EXPECT_EQ(factor, t * std::sqrt(g));
    EXPECT_NEAR(factor / (t * std::sqrt(nu)), 1.0, 1e-3);
}

// ---- Scale factor: selectors and unread triangles ----

class ScaleSelector : public testing::TestWithParam<int> {};

// The triangle a selector does not name may hold NaN without effect.
TEST_P(ScaleSelector, UnreadTriangleChangesNothing)
{
    constexpr int n = 4;
    const int uplo = GetParam();
    // Both hold the same values in the triangle that is read. NaN fills the rest of dirty, and
    // transposing for the upper selector moves it below the diagonal.
    Matrix clean = lower_factor(n), dirty = lower_factor(n, kNaN);
    if (uplo == kUpper) {
        clean = transpose(clean, n);
        dirty = transpose(dirty, n);
    }
    using MatrixDraw = void (*)(double *, double *, const double *, int, int, double);
    for (MatrixDraw draw : {simul_wishart, simul_invwishart}) {
        Matrix out_clean(n * n), factor_clean(n * n), out_dirty(n * n), factor_dirty(n * n);
        start_stream(2);
        draw(out_clean.data(), factor_clean.data(), clean.data(), n, uplo, 7.0);
        start_stream(2);
        draw(out_dirty.data(), factor_dirty.data(), dirty.data(), n, uplo, 7.0);
        // Exact equality also catches a NaN that reached both results, because NaN does not equal
        // itself.
        EXPECT_EQ(factor_dirty, factor_clean);
        EXPECT_EQ(out_dirty, out_clean);
    }
}

INSTANTIATE_TEST_SUITE_P(Selectors, ScaleSelector, testing::Values(kLower, kUpper),
                         [](const auto &info) {
                             return std::string(info.param == kLower ? "lower" : "upper");
                         });

// The upper selector takes the transpose of what is stored as the scale factor, so storing the
// transpose of lower must describe the same distribution and, from the same stream, the same draw.
// The two products may round differently, hence a tolerance that grows with the element.
TEST(CholWishart, UpperSelectorWithTheTransposeMatchesTheLowerFactor)
{
    constexpr int n = 5;
    const Matrix lower = lower_factor(n);
    const Matrix upper = transpose(lower, n);
    Matrix from_lower(n * n), from_upper(n * n);
    start_stream(40);
    simul_chol_wishart(from_lower.data(), lower.data(), n, kLower, 9.0);
    start_stream(40);
    simul_chol_wishart(from_upper.data(), upper.data(), n, kUpper, 9.0);
    for (int k = 0; k < n * n; ++k)
        EXPECT_NEAR(from_upper[k], from_lower[k], 1e-13 * (1.0 + std::fabs(from_lower[k])))
            << "element " << k;
}

// ---- Invariants of the outputs ----

class MatrixInvariants : public testing::TestWithParam<int> {};

TEST_P(MatrixInvariants, WishartIsTheFactorTimesItsTranspose)
{
    const int n = GetParam();
    const Matrix scale = lower_factor(n);
    Matrix out(n * n, kNaN), factor(n * n, kNaN);
    setseedrng(n);
    // With nu = n + 2.5 the last row still has three squares on its diagonal, so the factor is
    // invertible for each dimension tested.
    simul_wishart(out.data(), factor.data(), scale.data(), n, kLower, n + 2.5);
    expect_strict_upper_zero(factor, n, "factor");
    expect_strict_upper_zero(out, n, "out");
    expect_lower_near(out, multiply(factor, transpose(factor, n), n), n, 1e-12 * n * n, "C C'");
}

TEST_P(MatrixInvariants, InverseWishartInvertsTheWishartMatrix)
{
    const int n = GetParam();
    const Matrix scale = lower_factor(n);
    const double nu = n + 2.5;
    Matrix c(n * n);
    // The stream is started alike for both calls, so c is the Wishart factor whose product the
    // second call has to invert. The normal taken after it marks where the second call must stop.
    start_stream(100 + n);
    simul_chol_wishart(c.data(), scale.data(), n, kLower, nu);
    const double next = normalrng();

    Matrix out(n * n, kNaN), factor(n * n, kNaN);
    start_stream(100 + n);
    EXPECT_EQ(stdout_of([&] {
                  simul_invwishart(out.data(), factor.data(), scale.data(), n, kLower, nu);
              }),
              "");
    EXPECT_EQ(normalrng(), next) << "not the draws of simul_chol_wishart";
    expect_strict_upper_zero(out, n, "out");
    expect_strict_upper_zero(factor, n, "factor");
    // A Cholesky factorisation yields a positive diagonal, which singles out one factor among
    // those that differ in the signs of their columns.
    for (int i = 0; i < n; ++i)
        EXPECT_GT(at(factor, n, i, i), 0.0);

    // out holds the lower triangle of M; complete it before multiplying.
    Matrix m = out;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            m[i * n + j] = at(out, n, j, i);
    const Matrix product = multiply(m, multiply(c, transpose(c, n), n), n);
    expect_lower_near(product, identity(n), n, 1e-10, "M C C'");
    // The comparison reads the lower triangle alone, so the transpose is needed to cover the
    // entries above the diagonal of the product.
    expect_lower_near(transpose(product, n), identity(n), n, 1e-10, "(M C C')'");
    // Rounding in F F' grows with the size of M, which varies from draw to draw, so the tolerance
    // is scaled by the largest element.
    double largest = 0.0;
    for (double x : m)
        largest = std::fmax(largest, std::fabs(x));
    expect_lower_near(out, multiply(factor, transpose(factor, n), n), n, 1e-13 * largest * n,
                      "F F'");
}

// Dimension 1 has nothing off the diagonal and so exercises the loops at their emptiest.
INSTANTIATE_TEST_SUITE_P(Dimensions, MatrixInvariants, testing::Values(1, 2, 3, 5, 8));

TEST(InverseWishart, DrawsDoNotDependOnScaleOrSelector)
{
    constexpr int n = 3;
    const Matrix lower = lower_factor(n), upper = transpose(lower_factor(n), n);
    Matrix out(n * n), factor(n * n);
    start_stream(6);
    DrawCount chol_drawn;
    simul_chol_wishart(factor.data(), lower.data(), n, kLower, 4.0);
    const long expected = chol_drawn();
    struct Case {
        const Matrix *scale;
        int uplo;
    };
    // The selector 0 case prints a line, which stdout_of captures and the test drops, since this
    // test is about the number of draws. A count that varied with the selector would shift all
    // later variates of a seeded run.
    for (const Case c : {Case{&lower, kLower}, Case{&upper, kUpper}, Case{&upper, 0}}) {
        start_stream(6);
        DrawCount drawn;
        stdout_of(
            [&] { simul_invwishart(out.data(), factor.data(), c.scale->data(), n, c.uplo, 4.0); });
        EXPECT_EQ(drawn(), expected) << "uplo " << c.uplo;
    }
}

// ---- Bad selectors and failed factorisations ----

TEST(BadSelector, OneLinePerCallAndTheUnscaledResult)
{
    constexpr int n = 3;
    const Matrix scale = lower_factor(n);
    // None of these is kLower or kUpper. Each function must report the selector once, even where
    // it builds on another's factor, and go on with the factor unscaled.
    for (int uplo : {0, 123, -1, 111}) {
        SCOPED_TRACE(uplo);
        Matrix b(n * n), out(n * n), factor(n * n);
        start_stream(9);
        simul_chol_wishart(b.data(), scale.data(), n, 0, 5.0);  // the Bartlett factor

        start_stream(9);
        EXPECT_EQ(stdout_of([&] { simul_chol_wishart(factor.data(), scale.data(), n, uplo, 5.0); }),
                  kBadSelectorLine);
        EXPECT_EQ(factor, b);

        start_stream(9);
        EXPECT_EQ(stdout_of([&] {
                      simul_wishart(out.data(), factor.data(), scale.data(), n, uplo, 5.0);
                  }),
                  kBadSelectorLine);
        EXPECT_EQ(factor, b);
        expect_lower_near(out, multiply(b, transpose(b, n), n), n, 1e-12, "B B'");

        // With nu = 5 the unscaled factor has 5, 4 and 3 squares on its diagonal, so it can be
        // inverted and the selector line must be the whole output.
        start_stream(9);
        EXPECT_EQ(stdout_of([&] {
                      simul_invwishart(out.data(), factor.data(), scale.data(), n, uplo, 5.0);
                  }),
                  kBadSelectorLine);
    }
}

struct SingularCase {
    const char *name;
    int uplo;
    double nu;
    // Replaces element (1, 1) of the scale factor. 1.75 is what lower_factor puts there anyway, so
    // that value leaves the scale as it was.
    double scale_diagonal_2;
    std::string expected_output;
};

void PrintTo(const SingularCase &c, std::ostream *os)
{
    *os << c.name;
}

class SingularWishartFactor : public testing::TestWithParam<SingularCase> {};

TEST_P(SingularWishartFactor, IsReportedAndGivesNaNThroughout)
{
    const SingularCase &c = GetParam();
    constexpr int n = 3;
    Matrix scale = lower_factor(n);
    scale[1 * n + 1] = c.scale_diagonal_2;
    Matrix chol(n * n);
    start_stream(64);
    stdout_of([&] { simul_chol_wishart(chol.data(), scale.data(), n, c.uplo, c.nu); });
    // A failure must not change how much of the stream is used, so the next normal is noted after
    // the plain factor has been drawn from the same start.
    const double next = normalrng();

    // Filled with an ordinary number, so that a NaN found later must have been written by the
    // call, above the diagonal as well as below.
    Matrix out(n * n, kUntouched), factor(n * n, kUntouched);
    start_stream(64);
    EXPECT_EQ(stdout_of([&] {
                  simul_invwishart(out.data(), factor.data(), scale.data(), n, c.uplo, c.nu);
              }),
              c.expected_output);
    for (int k = 0; k < n * n; ++k) {
        EXPECT_TRUE(std::isnan(out[k])) << "out element " << k;
        EXPECT_TRUE(std::isnan(factor[k])) << "factor element " << k;
    }
    EXPECT_EQ(normalrng(), next);
}

// In the first case nu = 2.5 leaves row 2 with no squares and a zero pivot. In the second the zero
// in the scale makes C(1, 1) zero though each row has squares enough. The third has both troubles
// and fixes the order of the two lines, selector first.
INSTANTIATE_TEST_SUITE_P(Cases, SingularWishartFactor,
                         testing::Values(SingularCase{"nu_below_n", kLower, 2.5, 1.75,
                                                      kFactorisationLine},
                                         SingularCase{"zero_on_the_scale_diagonal", kLower, 6.0,
                                                      0.0, kFactorisationLine},
                                         SingularCase{"bad_selector_and_nu_below_n", 0, 1.0, 1.75,
                                                      kBadSelectorLine + kFactorisationLine}),
                         [](const auto &info) { return std::string(info.param.name); });

// C is invertible, but M(1, 1) = 1 / C(1, 1)^2 underflows to 0.0, so the
// factorisation stops at its first pivot.
TEST(InverseWishart, FailedFactorisationIsReportedWithMInOut)
{
    constexpr int n = 2;
    const Matrix scale = {1e200, 0.0, 0.0, 1.0};
    Matrix out(n * n), factor(n * n);
    setseedrng(3);
    EXPECT_EQ(stdout_of([&] {
                  simul_invwishart(out.data(), factor.data(), scale.data(), n, kLower, 4.0);
              }),
              kFactorisationLine);
    // Unlike a singular C, which gives NaN throughout, this failure leaves the computed M in out:
    // the underflowed entry, the zero above the diagonal and a positive last entry. C(0, 0) is of
    // order 1e200, so its inverse square is near 1e-400, below the smallest double.
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_GT(out[3], 0.0);
}

// ---- Dimensions below 1 ----

enum class WishartCall { kChol, kWishart, kInverse };

// dimension_case_name builds test names from this text, so it must keep to letters, digits and
// underscores.
void PrintTo(WishartCall call, std::ostream *os)
{
    *os << (call == WishartCall::kChol      ? "simul_chol_wishart"
            : call == WishartCall::kWishart ? "simul_wishart"
                                            : "simul_invwishart");
}

class DimensionBelowOne : public testing::TestWithParam<std::tuple<WishartCall, int, int>> {};

// No draw, no write and no CBLAS or LAPACK call: the reference CBLAS would
// end the process over a leading dimension of 0.
TEST_P(DimensionBelowOne, DrawsWritesAndCallsNothing)
{
    // Not a structured binding: clang 14 cannot capture one.
    const WishartCall call = std::get<0>(GetParam());
    const int n = std::get<1>(GetParam()), uplo = std::get<2>(GetParam());
    const std::vector<double> z = normals_of_stream(55, 3);
    const Matrix scale(4, 1.0);
    Matrix out(4, kUntouched), factor(4, kUntouched);

    start_stream(55);
    normalrng();  // leaves z[1] in the pair cache
    DrawCount drawn;
    const std::string printed = stdout_of([&] {
        switch (call) {
        case WishartCall::kChol:
            simul_chol_wishart(factor.data(), scale.data(), n, uplo, 3.0);
            break;
        case WishartCall::kWishart:
            simul_wishart(out.data(), factor.data(), scale.data(), n, uplo, 3.0);
            break;
        case WishartCall::kInverse:
            simul_invwishart(out.data(), factor.data(), scale.data(), n, uplo, 3.0);
            break;
        }
    });
    EXPECT_EQ(drawn(), 0);
    // The selector is checked even when there is nothing to compute, so a bad one is still
    // reported for n = 0 or -1.
    EXPECT_EQ(printed, uplo == kLower || uplo == kUpper ? "" : kBadSelectorLine);
    EXPECT_EQ(out, Matrix(4, kUntouched));
    EXPECT_EQ(factor, Matrix(4, kUntouched));
    // The held normal must survive the call. Getting z[1] and then z[2] shows that neither the
    // cache nor the rand() stream moved.
    EXPECT_EQ(normalrng(), z[1]);
    EXPECT_EQ(normalrng(), z[2]);
}

std::string dimension_case_name(const std::tuple<WishartCall, int, int> &param)
{
    const auto [call, n, uplo] = param;
    // The dimension is spelled out because a minus sign is not allowed in a test name. The two
    // wordings suffice while 0 and -1 are the values tried; a second negative dimension would give
    // duplicate names.
    return testing::PrintToString(call) + (n == 0 ? "_n0" : "_n_negative") + "_uplo" +
           std::to_string(uplo);
}

// Three functions, two dimensions and three selectors combine to 18 cases.
INSTANTIATE_TEST_SUITE_P(Cases, DimensionBelowOne,
                         testing::Combine(testing::Values(WishartCall::kChol, WishartCall::kWishart,
                                                          WishartCall::kInverse),
                                          testing::Values(0, -1),
                                          testing::Values(kLower, kUpper, 0)),
                         [](const auto &info) { return dimension_case_name(info.param); });
