// The parameter rules of variates_checks.hpp: what each accepts at its
// edges, what it refuses, and that the refusal names the parameter.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "variates_checks.hpp"

namespace {

namespace checks = variates::checks;
// Infinity and NaN go through the same calls as ordinary values. NaN compares false with
// everything, so a rule written as "refuse when x <= 0" would let it pass. That is why several
// rules have a row of their own for it.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of a rule table: a call to make and the outcome it must have. The three tables in these
// tests share this type and the Rule suite below. The call is stored as a function and runs only
// inside the test body, where an exception can be caught and compared.
struct RuleCase {
    const char *name;
    std::function<void()> call;
    // The text is compared whole, so rewording a message in the checks means changing its row here
    // too.
    const char *refusal;  // nullptr when the call must pass
};

// googletest finds this operator through the namespace of RuleCase and prints the name when a case
// fails. Without it the report would show the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const RuleCase &c)
{
    return out << c.name;
}

// The three vectors differ in the one property under test. The first adds up to exactly 1, the
// second to 0.99.
const std::vector<double> kHalves{0.5, 0.5};
const std::vector<double> kShort{0.5, 0.49};
// The entries add up to 1, so the sum rule has nothing to object to and only the rule on the sign
// of the entries can refuse the vector.
const std::vector<double> kNegative{1.5, -0.5};

// Each name becomes part of a test name, so it must be unique within its table and hold only
// letters, digits and underscores. A rule usually has rows on both sides of an edge, such as
// 4.9e-324 accepted and 0.0 refused for a positive parameter. A row with nullptr passes when
// nothing is thrown.
const RuleCase kRules[] = {
    {"PositiveTakesTheSmallestDouble", [] { checks::positive(4.9e-324, "shape"); }, nullptr},
    {"PositiveRefusesZero", [] { checks::positive(0.0, "shape"); },
     "shape must be finite and greater than 0"},
    {"PositiveRefusesInfinity", [] { checks::positive(kInf, "rate"); },
     "rate must be finite and greater than 0"},
    {"PositiveRefusesNaN", [] { checks::positive(kNaN, "scale"); },
     "scale must be finite and greater than 0"},
    {"NonNegativeTakesZero", [] { checks::non_negative(0.0, "sd"); }, nullptr},
    {"NonNegativeRefusesMinusZero", [] { checks::non_negative(-0.0, "sd"); },
     "sd must be finite and not negative"},
    {"NonNegativeRefusesNegative", [] { checks::non_negative(-1e-300, "sd"); },
     "sd must be finite and not negative"},
    {"ProbabilityTakesBothEnds",
     [] { checks::probability(0.0, "p"), checks::probability(1.0, "p"); }, nullptr},
    {"ProbabilityRefusesAboveOne", [] { checks::probability(1.5, "p"); }, "p must lie in [0, 1]"},
    {"ProbabilityRefusesNaN", [] { checks::probability(kNaN, "p"); }, "p must lie in [0, 1]"},
    {"IntervalTakesAPoint", [] { checks::interval(2.0, 2.0, "low", "high"); }, nullptr},
    {"IntervalRefusesReversedEnds", [] { checks::interval(1.0, 0.0, "low", "high"); },
     "high must not be below low"},
    {"IntervalRefusesInfiniteEnds", [] { checks::interval(-kInf, 0.0, "low", "high"); },
     "low must be finite"},
    {"IntegerRangeRefusesReversedEnds", [] { checks::integer_range(6, 1, "low", "high"); },
     "high must not be below low"},
    {"IntegerRangeRefusesBeyondInt", [] { checks::integer_range(0, 1LL << 31, "low", "high"); },
     "high must fit a C int"},
    {"TruncationTakesAHalfLine", [] { checks::truncation(3.0, kInf, "lower", "upper"); }, nullptr},
    {"TruncationRefusesAPointAtInfinity", [] { checks::truncation(kInf, kInf, "lower", "upper"); },
     "upper must not equal lower at infinity"},
    {"TruncationRefusesNaN", [] { checks::truncation(kNaN, 1.0, "lower", "upper"); },
     "lower must be a number"},
    {"ProbabilitiesTakeASumOfOne", [] { checks::probabilities(kHalves, "p"); }, nullptr},
    {"ProbabilitiesTakeASumWithinTheTolerance",
     [] {
         // The sum is about 1 + 1e-9, not exactly 1, and must still pass. With the refusal of 0.99
         // in the next row this brackets the tolerance from both sides.
         checks::probabilities(std::vector<double>{0.5, 0.5 + 1e-9}, "p");
     },
     nullptr},
    {"ProbabilitiesRefuseAShortSum", [] { checks::probabilities(kShort, "p"); },
     "p must add up to 1"},
    {"ProbabilitiesRefuseNegativeEntries", [] { checks::probabilities(kNegative, "p"); },
     "p must hold finite, non-negative entries"},
    {"ProbabilitiesRefuseNone", [] { checks::probabilities(std::vector<double>{}, "p"); },
     "p needs at least one probability"},
    {"PoissonMeanTakesZero", [] { checks::poisson_mean(0.0, "lam"); }, nullptr},
    {"PoissonMeanRefusesNaN", [] { checks::poisson_mean(kNaN, "lam"); },
     "lam must be finite and not negative"},
    {"PoissonMeanRefusesHugeMeans", [] { checks::poisson_mean(1e10, "lam"); },
     "lam must not exceed 2^30, so that counts fit a C int"},
    {"SampleSizeTakesTheWholePopulation", [] { checks::sample_size(5, 5, "N", "n"); }, nullptr},
    {"SampleSizeRefusesMoreThanThePopulation", [] { checks::sample_size(5, 6, "N", "n"); },
     "n must not exceed N"},
    {"SizeRefusesMoreThanAnInt", [] { checks::size(1LL << 31, "size"); },
     "size must not exceed 2147483647"},
    {"WholeRefusesAFraction", [] { checks::whole(2.5, 1, 10, "df"); }, "df must be a whole number"},
    {"WholeRefusesBelowItsRange", [] { checks::whole(0, 1, 10, "df"); }, "df must lie in 1..10"},
    {"WishartTakesTheSingularLaw", [] { checks::wishart_df(2.0, 3, "df"); }, nullptr},
    {"WishartRefusesAFraction", [] { checks::wishart_df(4.5, 3, "df"); },
     "df must be a whole number (the generator draws Wishart(floor(nu)))"},
    {"WishartRefusesTooFewDegrees", [] { checks::wishart_df(1.0, 3, "df"); },
     "df must be at least 2 (the dimension less 1) for the Wishart law"},
    {"InverseWishartRefusesASingularMatrix", [] { checks::inverse_wishart_df(2.0, 3, "df"); },
     "df must be at least the dimension 3, so that the matrix is invertible"},
    {"LowerFactorRefusesAZeroDiagonal",
     [] {
         // Matrices are flat arrays in row order, so entry 3 is the second diagonal element, and
         // it is 0. The 0 at entry 1 lies above the diagonal and is not what gets refused.
         const double factor[] = {1, 0, 5, 0};
         checks::lower_factor(factor, 2, "factor");
     },
     "factor must have a non-zero diagonal"},
    {"LowerFactorIgnoresTheUpperTriangle",
     [] {
         // Entry 1 is row 0, column 1, above the diagonal. A lower factor does not use it, so even
         // a NaN there must not cause a refusal.
         const double factor[] = {1, kNaN, 5, 2};
         checks::lower_factor(factor, 2, "factor");
     },
     nullptr},
    {"LowerFactorTakesTheLargestDoubles",
     [] {
         // These values are finite, but arithmetic on them need not be: the square of the largest
         // double overflows to infinity. A finiteness test that squared or multiplied entries
         // would wrongly refuse this factor.
         const double big = std::numeric_limits<double>::max();
         // The last diagonal entry is the smallest positive double. It is not zero, so the
         // diagonal rule must accept it, and the negative first entry as well.
         const double factor[] = {-big, 0, big, 4.9e-324};
         checks::lower_factor(factor, 2, "factor");
     },
     nullptr},
    {"LowerFactorRefusesAnInfinityAtTheEndOfALongRow",
     [] {
         // A 7 by 7 matrix of ones passes by itself, so the single entry changed next is the sole
         // reason for the refusal.
         std::vector<double> factor(49, 1.0);
         // Index 6 * 7 + 5 = 47 is row 6, column 5: the last entry before the diagonal in the last
         // row. A scan that stopped one column or one row early would miss it.
         factor[6 * 7 + 5] = -kInf;
         checks::lower_factor(factor.data(), 7, "factor");
     },
     "factor must hold finite entries in its lower triangle"},
    {"LowerFactorRefusesANaNBelowTheDiagonal",
     [] {
         // Entry 7 is row 2, column 1, inside the lower triangle. The diagonal is all ones, so the
         // NaN alone decides the outcome.
         const double factor[] = {1, 0, 0, 2, 1, 0, 3, kNaN, 1};
         checks::lower_factor(factor, 3, "factor");
     },
     "factor must hold finite entries in its lower triangle"},
    {"CovarianceRefusesAsymmetry",
     [] {
         // The off-diagonal entries are 0.5 and 0.4. Reading just one triangle would hide the
         // difference, so both have to be compared.
         const double cov[] = {1, 0.5, 0.4, 1};
         checks::covariance_factor(cov, 2, "cov");
     },
     "cov must be symmetric"},
    {"CovarianceRefusesANegativeEigenvalue",
     [] {
         // The eigenvalues are 3 and -1. In the factorisation the first pivot is 1 and the second
         // is 1 - 2 * 2 = -3, which has no real square root.
         const double cov[] = {1, 2, 2, 1};
         checks::covariance_factor(cov, 2, "cov");
     },
     "cov must be positive semi-definite"},
    {"CovarianceRefusesAZeroPivotWithCoupling",
     [] {
         // The first variable has variance 0 but covariance 1 with the second. A zero pivot is
         // acceptable just when the rest of its column is zero too; here the determinant is 0 * 1
         // - 1 * 1 = -1.
         const double cov[] = {0, 1, 1, 1};
         checks::covariance_factor(cov, 2, "cov");
     },
     "cov must be positive semi-definite"},
    {"NotEmptyRefusesNothing", [] { checks::not_empty(0, "shape"); },
     "shape needs at least one value"},
    {"NotEmptyTakesOneValue", [] { checks::not_empty(1, "shape"); }, nullptr},
    {"SquareTakesOneByOne", [] { checks::square(1, 1, "Sigma"); }, nullptr},
    {"SquareRefusesARectangle", [] { checks::square(2, 3, "Sigma"); },
     "Sigma must be a square matrix"},
    {"SquareRefusesNoRows", [] { checks::square(0, 0, "Sigma"); },
     "Sigma must have at least one row"},
    {"PositiveDefiniteTakesAFullRankMatrix",
     [] {
         // This factors as [[2, 0], [1, 2]]: 2 * 2 = 4, 2 * 1 = 2 and 1 + 4 = 5. Both pivots are
         // above zero.
         const double cov[] = {4, 2, 2, 5};
         checks::positive_definite_factor(cov, 2, "Sigma");
     },
     nullptr},
    {"PositiveDefiniteRefusesASingularMatrix",
     [] {
         // The second pivot is 4 - 2 * 2 = 0. The matrix is positive semi-definite, which this
         // stricter check must not accept.
         const double cov[] = {1, 2, 2, 4};
         checks::positive_definite_factor(cov, 2, "Sigma");
     },
     "Sigma must be positive definite"},
};

// Holds no state of its own. It exists so that several tables can be run through the one test body
// below, each with its own INSTANTIATE_TEST_SUITE_P.
class Rule : public testing::TestWithParam<RuleCase> {};

// Runs the call of one row. Without a refusal text nothing may be thrown; with one, the call must
// throw variates::parameter_error with exactly that text. An exception of another type is not
// caught here, and googletest reports it as a failure.
TEST_P(Rule, AcceptsOrRefusesNamingTheParameter)
{
    const RuleCase &c = GetParam();
    if (!c.refusal) {
        EXPECT_NO_THROW(c.call());
        return;
    }
    try {
        c.call();
        // Reached when the call returned although the row expects a refusal.
        FAIL() << "accepted";
    } catch (const variates::parameter_error &e) {
        EXPECT_EQ(std::string(e.what()), c.refusal);
        // rfind with position 0 can match only at the very start, so 0 means that the message
        // opens with the parameter name. The added space makes the whole word match: a parameter
        // "p" would not be satisfied by a message that starts with "probs".
        EXPECT_EQ(std::string(e.what()).rfind(e.parameter() + " ", 0), 0u);
    }
}

// The last argument names each case after its row instead of its index, so a failure or a test
// filter points to the rule directly and stays valid when rows are added.
INSTANTIATE_TEST_SUITE_P(Checks, Rule, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<RuleCase> &info) {
                             return std::string(info.param.name);
                         });

// Exact comparison is possible because each step is exact in doubles: sqrt(4) = 2, 2 / 2 = 1 and
// sqrt(5 - 1 * 1) = 2. The zero above the diagonal is part of the result.
TEST(CovarianceFactor, FactorsAFullRankMatrixExactly)
{
    const double cov[] = {4, 2, 2, 5};
    EXPECT_EQ(checks::covariance_factor(cov, 2, "cov"), (std::vector<double>{2, 0, 1, 2}));
}

TEST(CovarianceFactor, GivesAZeroColumnForASingularMatrix)
{
    // Rank 1: the second variable is twice the first; the third is free.
    const double cov[] = {1, 2, 0, 2, 4, 0, 0, 0, 9};
    // The second pivot is 4 - 2 * 2 = 0, so column 1 is all zeros rather than a division by zero,
    // and the factorisation goes on to sqrt(9) = 3. Callers that need full rank must therefore
    // check the diagonal afterwards.
    EXPECT_EQ(checks::covariance_factor(cov, 3, "cov"),
              (std::vector<double>{1, 0, 0, 2, 0, 0, 0, 0, 3}));
}

// ---- Scale matrices of the Wishart family ----

const RuleCase kScaleRules[] = {
    {"UpperFactorReadsItsUpperTriangle",
     [] {
         const double factor[] = {2, 1, kNaN, 3};  // the NaN lies below, unread
         checks::triangular_factor(factor, 2, true, "scale_factor");
     },
     nullptr},
    {"UpperFactorRefusesAZeroDiagonal",
     [] {
         // The zero is the last diagonal entry. The 7 lies below the diagonal, in the part that an
         // upper factor does not read.
         const double factor[] = {2, 1, 7, 0};
         checks::triangular_factor(factor, 2, true, "scale_factor");
     },
     "scale_factor must have a non-zero diagonal"},
    {"LowerFactorRefusesNaNBelowTheDiagonal",
     [] {
         // The NaN is at the same index as in the upper case that passes. With the flag false this
         // position belongs to the triangle that is read, so it must be refused.
         const double factor[] = {2, 0, kNaN, 3};
         checks::triangular_factor(factor, 2, false, "scale_factor");
     },
     "scale_factor must hold finite entries in its lower triangle"},
    {"ScaleRefusesASingularMatrix",
     [] {
         // The second pivot is 1 - 1 * 1 = 0, so the matrix is singular without being indefinite.
         const double scale[] = {1, 1, 1, 1};
         checks::positive_definite_factor(scale, 2, "scale");
     },
     "scale must be positive definite"},
    {"InverseScaleRefusesAnIndefiniteMatrix",
     [] {
         // The eigenvalues are 3 and -1. The refusal speaks of semi-definiteness, unlike the
         // near-singular case in the next row, so the two causes can be told apart.
         const double scale[] = {1, 2, 2, 1};
         checks::inverse_scale_factor(scale, 2, "scale");
     },
     "scale must be positive semi-definite"},
    {"InverseScaleRefusesAMatrixWhoseInverseOverflows",
     [] {
         // Both diagonal entries are positive, yet 1 / 1e-310 = 1e310 is above the largest double,
         // about 1.8e308. The inverse cannot be represented, so a test of the signs alone would
         // not be enough.
         const double scale[] = {1e-310, 0, 0, 1e-310};
         checks::inverse_scale_factor(scale, 2, "scale");
     },
     "scale must be positive definite, not near singular"},
};

// Reuses the Rule suite under another prefix. Names need to be unique only within one
// instantiation.
INSTANTIATE_TEST_SUITE_P(ScaleChecks, Rule, testing::ValuesIn(kScaleRules),
                         [](const testing::TestParamInfo<RuleCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(InverseScaleFactor, FactorsTheInverse)
{
    // scale = L L' with L = [[2, 0], [1, 1]]; scale^-1 = [[0.5, -0.5], [-0.5, 1]] = T T'.
    const double scale[] = {4, 2, 2, 2};
    // One such factor is T = [[r, 0], [-r, r]] with r = sqrt(0.5). That root is not exact in
    // doubles, so the test multiplies T by its transpose and allows a small error instead of
    // comparing entries of T.
    const std::vector<double> T = checks::inverse_scale_factor(scale, 2, "scale");
    const double inverse[] = {0.5, -0.5, -0.5, 1.0};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_NEAR(T[i * 2] * T[j * 2] + T[i * 2 + 1] * T[j * 2 + 1], inverse[i * 2 + j],
                        1e-15);
    // The entry above the diagonal must be exactly zero: T has to be lower triangular, not just
    // any root of the inverse.
    EXPECT_EQ(T[1], 0.0);
}

}  // namespace

// ---- Rules the command-line tool needs besides ----

namespace {

// Some calls hold an EXPECT_EQ on the value returned, so a passing row checks the result as well
// as the absence of an exception. Seeds up to 4294967295 are taken as 32-bit patterns: that
// largest one has all bits set, which is -1 as an int. Seeds already within int keep their value.
const RuleCase kToolRules[] = {
    {"SeedTakesZero", [] { EXPECT_EQ(checks::seed(0, "seed"), 0); }, nullptr},
    {"SeedGivesTheBitsOfSeedsAboveIntMax",
     [] { EXPECT_EQ(checks::seed(4294967295LL, "seed"), -1); }, nullptr},
    {"SeedKeepsIntSeeds", [] { EXPECT_EQ(checks::seed(2147483647LL, "seed"), 2147483647); },
     nullptr},
    {"SeedKeepsNegativeIntSeeds", [] { EXPECT_EQ(checks::seed(-2147483648LL, "seed"), INT_MIN); },
     nullptr},
    {"SeedRefusesBelowInt", [] { checks::seed(-2147483649LL, "seed"); },
     "seed must lie in -2147483648..4294967295"},
    {"SeedRefusesMoreThan32Bits", [] { checks::seed(4294967296LL, "seed"); },
     "seed must lie in -2147483648..4294967295"},
    {"WishartDfTakesTheLargestCount", [] { checks::wishart_df_below_int_max(2147483646.0, "df"); },
     nullptr},
    {"WishartDfRefusesTheIntCounterLimit",
     [] { checks::wishart_df_below_int_max(2147483647.0, "df"); },
     "df must be below 2147483647 (2^31 - 1)"},
    {"FullRankTakesANonZeroDiagonal",
     [] {
         // The diagonal is 1 and -2. Full rank asks for non-zero entries, so the negative sign
         // does not matter.
         const double factor[] = {1, 0, 5, -2};
         checks::full_rank_factor(factor, 2, "scale");
     },
     nullptr},
    {"FullRankRefusesTheZeroColumnOfASingularCovariance",
     [] {
         // covariance_factor accepts this singular matrix and returns {1, 0, 2, 0}, whose second
         // diagonal entry is 0. The rank check then refuses it. The temporary vector lives until
         // the end of the full expression, so the pointer from data() stays valid during the call.
         const double cov[] = {1, 2, 2, 4};
         checks::full_rank_factor(checks::covariance_factor(cov, 2, "scale").data(), 2, "scale");
     },
     "scale must be positive definite"},
};

}  // namespace

// Stands outside the unnamed namespace but can still use the table and the Rule suite, since names
// declared there are visible in the rest of the same translation unit.
INSTANTIATE_TEST_SUITE_P(ToolChecks, Rule, testing::ValuesIn(kToolRules),
                         [](const testing::TestParamInfo<RuleCase> &info) {
                             return std::string(info.param.name);
                         });
