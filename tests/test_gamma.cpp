#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint64_t kEmptyQuietNaN = 0x7ff8000000000000;

constexpr int kHalf = 1 << 30;                      // u = 0.5
constexpr int kQuarter = 1 << 29;                   // u = 0.25
constexpr int kSevenEighths = 7 << 28;              // u = 0.875
constexpr int kFifteenSixteenths = 15 << 27;        // u = 0.9375
constexpr int kThreeQuarters = 3 << 29;             // u = 0.75
constexpr int kNearOne = (1u << 31) - (1 << 23);    // u = 1 - 2^-8
constexpr int kNearerOne = (1u << 31) - (1 << 17);  // u = 1 - 2^-14

// A polar pair with x = 0.5, y = 0.25: delivers kZ1, then holds kZ2.
constexpr int kRandX = 3 << 29;
constexpr int kRandY = 5 << 28;
const double kS = 0.5 * 0.5 + 0.25 * 0.25;
const double kF = std::sqrt((std::log(kS) * -2.0) / kS);
const double kZ1 = 0.25 * kF;
const double kZ2 = 0.5 * kF;

// The GS method's quantities for shapes below 1, e held to 7 figures.
double gs_b(double a)
{
    return (2.718282 + a) / 2.718282;
}
double gs_small_branch(double a, double u1)
{
    return std::exp((1.0 / a) * std::log(u1 * gs_b(a)));
}
double gs_large_branch(double a, double u1)
{
    return -std::log((gs_b(a) - u1 * gs_b(a)) / a);
}

// Marsaglia and Tsang's variate d * v for the normal z.
double mt_variate(double a, double z)
{
    const double d = a - 0.3333333333333333;
    const double t = 1.0 / std::sqrt(9.0 * d) * z + 1.0;
    return d * (t * (t * t));
}

std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// The same uniform stream from an empty pair cache, so two runs draw alike.
void restart(int seed)
{
    scripted::empty_pair_cache();
    setseedrng(seed);
}

}  // namespace

class Gamma : public testing::Test {
protected:
    void SetUp() override { scripted::empty_pair_cache(); }
};

TEST_F(Gamma, SmallShapeAcceptsInEitherBranch)
{
    {
        RandScript script{kHalf, kHalf};  // p = 0.59 <= 1
        EXPECT_EQ(gammarng(0.5, 1.0), gs_small_branch(0.5, 0.5));
    }
    {
        RandScript script{kSevenEighths, kHalf};  // p = 1.04 > 1
        EXPECT_EQ(gammarng(0.5, 2.0), gs_large_branch(0.5, 0.875) / 2.0);
    }
}

TEST_F(Gamma, SmallShapeRejectsWholeTrials)
{
    // Each rejected trial costs its two uniforms: u2 = 0.75 fails
    // log u2 <= -x in the small branch, u2 = 0.9375 fails the large branch.
    RandScript script{kHalf,         kThreeQuarters, kSevenEighths, kFifteenSixteenths,
                      kSevenEighths, kHalf};
    EXPECT_EQ(gammarng(0.5, 1.0), gs_large_branch(0.5, 0.875));
}

TEST_F(Gamma, SmallShapeLeavesThePairCacheAlone)
{
    scripted::fill_pair_cache();
    const double below_one = std::nextafter(1.0, 0.0);
    {
        RandScript script{kHalf, kHalf};
        EXPECT_EQ(gammarng(below_one, 1.0), gs_small_branch(below_one, 0.5));
    }
    DrawCount drawn;
    normalrng();
    EXPECT_EQ(drawn(), 0) << "the held normal was used";
}

TEST_F(Gamma, ShapeOneInvertsTheExponential)
{
    for (int k : {1, 12345, kHalf, INT32_MAX}) {
        double from_gamma, from_exponential;
        {
            RandScript script{k};
            simul_gamma(&from_gamma, 1.0, 3.0);
        }
        {
            RandScript script{k};
            simul_exponential(&from_exponential, 3.0);
        }
        EXPECT_EQ(from_gamma, -std::log(scripted::uniform_of(k)) / 3.0) << k;
        EXPECT_EQ(from_gamma, from_exponential) << k;
    }
}

TEST_F(Gamma, LargeShapeAcceptsBySqueezeAndLeavesHalfAPair)
{
    const double above_one = std::nextafter(1.0, 2.0);
    {
        RandScript script{kRandX, kRandY, kHalf};
        EXPECT_EQ(gammarng(above_one, 1.0), mt_variate(above_one, kZ1));
    }
    // The partner of the gamma's normal is the next normal of any caller.
    DrawCount drawn;
    EXPECT_EQ(normalrng(), kZ2);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(Gamma, LargeShapeTakesTheCachedNormalFirst)
{
    {
        RandScript script{kRandX, kRandY};
        normalrng();  // leaves kZ2 held
    }
    RandScript script{kHalf};
    EXPECT_EQ(gammarng(2.0, 1.0), mt_variate(2.0, kZ2));
}

TEST_F(Gamma, LargeShapeAcceptsByTheLogTest)
{
    // u = 1 - 2^-8 fails the squeeze (1 - 0.0331 z^4 = 0.99283) but passes
    // log u < d (1 - v + log v) + z^2 / 2 = -0.00105.
    RandScript script{kRandX, kRandY, kNearOne};
    EXPECT_EQ(gammarng(2.0, 1.0), mt_variate(2.0, kZ1));
}

TEST_F(Gamma, LargeShapeRejectsThenTriesTheHeldNormal)
{
    // u = 1 - 2^-14 fails both tests; the next trial takes kZ2 from the cache.
    RandScript script{kRandX, kRandY, kNearerOne, kHalf};
    EXPECT_EQ(gammarng(2.0, 1.0), mt_variate(2.0, kZ2));
}

TEST_F(Gamma, LargeShapeDrawsAnotherNormalWithoutAUniformWhileTIsNotPositive)
{
    // x = 0, y = -2^-6: z = -4.08 gives t = c z + 1 < 0 for shape 2; the held
    // partner 0 gives t = 1, so v = 1 and the variate is d itself.
    RandScript script{kHalf, kHalf - (1 << 24), kHalf};
    EXPECT_EQ(gammarng(2.0, 4.0), (2.0 - 0.3333333333333333) / 4.0);
}

TEST_F(Gamma, InfiniteShapeAcceptsOnlyBySqueeze)
{
    // c = 0 and d infinite: the log test compares with a NaN and must
    // reject; the second trial's squeeze accepts.
    {
        RandScript script{kRandX, kRandY, kNearOne, kHalf};
        EXPECT_EQ(gammarng(kInf, 5.0), kInf);
    }
    // With z = kZ2 the squeeze bound is 0.885359 and u = 0.885532 just fails
    // it (a coefficient of 0.033 would accept): the next trial needs a pair.
    {
        RandScript script{kRandX, kRandY};
        normalrng();  // leaves kZ2 held
    }
    RandScript script{1901665836, kRandX, kRandY, kHalf};
    EXPECT_EQ(gammarng(kInf, 1.0), kInf);
}

TEST_F(Gamma, TinyShapeUnderflowsToExactlyZero)
{
    // p^(1/a) = 0.25^1000 underflows; x = 0 passes log u2 <= 0 for any u2.
    RandScript script{kQuarter, INT32_MAX, kQuarter, INT32_MAX};
    EXPECT_EQ(gammarng(1e-3, 1.0), 0.0);
    EXPECT_EQ(invgammarng(1e-3, 1.0), kInf);
}

struct InvalidGammaCase {
    const char *name;
    double shape, rate;
};

void PrintTo(const InvalidGammaCase &c, std::ostream *os)
{
    *os << c.name;
}

class InvalidGamma : public testing::TestWithParam<InvalidGammaCase> {};

TEST_P(InvalidGamma, GivesTheEmptyQuietNaNAndDrawsNothing)
{
    const InvalidGammaCase &c = GetParam();
    scripted::fill_pair_cache();
    DrawCount drawn;
    double x = 0.0;
    simul_gamma(&x, c.shape, c.rate);
    EXPECT_EQ(bits(x), kEmptyQuietNaN);
    EXPECT_EQ(bits(gammarng(c.shape, c.rate)), kEmptyQuietNaN);
    simul_inv_gamma(&x, c.shape, c.rate);
    EXPECT_TRUE(std::isnan(x));
    EXPECT_TRUE(std::isnan(invgammarng(c.shape, c.rate)));
    EXPECT_EQ(drawn(), 0);
    normalrng();
    EXPECT_EQ(drawn(), 0) << "the pair cache was touched";
}

INSTANTIATE_TEST_SUITE_P(Cases, InvalidGamma,
                         testing::Values(InvalidGammaCase{"ZeroShape", 0.0, 1.0},
                                         InvalidGammaCase{"NegativeZeroShape", -0.0, 1.0},
                                         InvalidGammaCase{"NegativeShape", -2.0, 1.0},
                                         InvalidGammaCase{"MinusInfiniteShape", -kInf, 1.0},
                                         InvalidGammaCase{"NaNShape", kNaN, 1.0},
                                         InvalidGammaCase{"ZeroRate", 2.0, 0.0},
                                         InvalidGammaCase{"NegativeRate", 0.5, -1.0},
                                         InvalidGammaCase{"NaNRate", 1.0, kNaN},
                                         InvalidGammaCase{"NegativeNaNShape", -kNaN, 3.0},
                                         InvalidGammaCase{"BothInvalid", -1.0, 0.0}),
                         CaseName());

class GammaByShape : public testing::TestWithParam<double> {};

TEST_P(GammaByShape, ScalesExactlyAsTheReciprocalOfTheRate)
{
    restart(31);
    const double unit = gammarng(GetParam(), 1.0);
    restart(31);
    EXPECT_EQ(gammarng(GetParam(), 3.0), unit / 3.0);
    EXPECT_EQ(gammarng(GetParam(), kInf), 0.0);
}

TEST_P(GammaByShape, InverseIsTheReciprocalOfTheGammaVariate)
{
    restart(47);
    const double gamma = gammarng(GetParam(), 2.5);
    restart(47);
    EXPECT_EQ(invgammarng(GetParam(), 2.5), 1.0 / gamma);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GammaByShape, testing::Values(0.01, 0.5, 1.0, 1.5, 30.0, 1e300));

TEST_F(Gamma, InfiniteShapeIsInfiniteForAnyFiniteRate)
{
    setseedrng(5);
    for (double rate : {1e-300, 1.0, 1e300})
        EXPECT_EQ(gammarng(kInf, rate), kInf);
}

// Every value form returns what its simul form writes and consumes the same
// draws, from the same uniform state and the same pair cache.
struct ValueFormCase {
    const char *name;
    std::function<double()> simul;
    std::function<double()> value;
};

void PrintTo(const ValueFormCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValueForm : public testing::TestWithParam<ValueFormCase> {};

TEST_P(ValueForm, MatchesItsSimulForm)
{
    const ValueFormCase &c = GetParam();
    for (int seed : {1, 2, 3}) {
        restart(seed);
        DrawCount simul_drawn;
        const double simul_value = c.simul();
        const long simul_draws = simul_drawn();
        const double next_normal = normalrng();

        restart(seed);
        DrawCount value_drawn;
        EXPECT_EQ(bits(c.value()), bits(simul_value)) << "seed " << seed;
        EXPECT_EQ(value_drawn(), simul_draws) << "seed " << seed;
        EXPECT_EQ(normalrng(), next_normal) << "seed " << seed;
    }
}

// The two forms of one generator called with the same arguments. (The
// arguments are captured rather than template arguments: clang 14 takes no
// double as a template argument.)
template <typename... Args>
ValueFormCase forms(const char *name, void (*simul)(double *, Args...), double (*value)(Args...),
                    std::type_identity_t<Args>... args)
{
    return {name,
            [=] {
                double x;
                simul(&x, args...);
                return x;
            },
            [=] { return value(args...); }};
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ValueForm,
    testing::Values(forms("GammaSmallShape", simul_gamma, gammarng, 0.4, 2.0),
                    forms("GammaLargeShape", simul_gamma, gammarng, 3.5, 0.5),
                    forms("InverseGamma", simul_inv_gamma, invgammarng, 2.5, 3.0),
                    forms("Beta", simul_beta, betarng, 0.6, 4.0),
                    forms("BetaInvalidFirstShape", simul_beta, betarng, -1.0, 4.0),
                    forms("GeneralisedBeta", simul_gen_beta, gbetarng, 2.0, 0.3, -1.0, 3.0),
                    forms("Exponential", simul_exponential, exponentialrng, 0.25),
                    forms("StandardCauchy", simul_std_cauchy, stdcauchyrng),
                    forms("Cauchy", simul_cauchy, cauchyrng, 2.0, 0.5)),
    CaseName());
