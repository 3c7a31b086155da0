// Long fixed-seed streams of the generators whose results carry libm's last
// bits, one case for each way into libm, each over the fewest calls (a power
// of ten, up to 10^6) in which glibc's FMA and plain code paths give it five
// or more other results at this seed (GammaThree: three in 10^6); in 400
// calls only BetaHalves meets one. So each case holds a digest and a draw
// count for each libm level, and the probe of libm_level.h says which one
// applies. Binomial and Poisson counts take no case: none of 10^6 differs.
// The 400-call digests of test_streams.cpp remain the check of every
// generator; these make a change in libm show.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "case_name.h"
#include "libm_level.h"
#include "scripted_rand.h"
#include "stream_digest.h"
#include "under_valgrind.h"
#include "variates.h"

namespace {

struct Expected {
    std::uint64_t digest;
    long draws;
};

struct LongStreamCase {
    const char *name;
    std::function<void(Digest &)> draw;
    std::array<Expected, kLibmLevels> expected;  // by LibmLevel: fma, plain
};

void PrintTo(const LongStreamCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string how_to_record_this_libm()
{
    return "This libm gives none of the recorded levels' results:\n" + libm_probe_report() +
           "To record it: add a level to LibmLevel in tests/support/libm_level.h with these "
           "results in kRecordedLevels of tests/support/libm_level.cpp, and to each case of "
           "tests/test_long_streams.cpp the digest and draws that its failure prints here. A "
           "400-call stream of test_streams.cpp that fails here too gets the level's digest "
           "as BetaHalves holds one for the plain path.";
}

}  // namespace

TEST(LibmLevel, IsARecordedOne)
{
    const auto level = libm_level();
    ASSERT_TRUE(level.has_value()) << how_to_record_this_libm();
    // Read by scripts/libm-levels.sh, which checks that the tunable moves it.
    std::printf("libm level: %s\n", libm_level_name(*level));
}

class LongStream : public testing::TestWithParam<LongStreamCase> {};

TEST_P(LongStream, KeepsEveryResultAndDrawOnThisLibm)
{
    if (RUNNING_ON_VALGRIND)
        GTEST_SKIP() << "long streams not drawn under valgrind (8 s there, and the same "
                        "code as the 400-call streams); scripts/libm-levels.sh draws them";
    const LongStreamCase &c = GetParam();
    scripted::empty_pair_cache();
    setseedrng(20261220);
    Digest digest;
    scripted::DrawCount drawn;
    c.draw(digest);
    std::ostringstream found;
    found << "found digest 0x" << std::hex << digest.value() << std::dec << " and " << drawn()
          << " draws";
    const auto level = libm_level();
    ASSERT_TRUE(level.has_value()) << how_to_record_this_libm() << "\n" << found.str();
    const Expected &expected = c.expected[static_cast<int>(*level)];
    EXPECT_EQ(drawn(), expected.draws) << "on the libm level " << libm_level_name(*level);
    EXPECT_EQ(digest.value(), expected.digest)
        << "on the libm level " << libm_level_name(*level) << ": " << found.str();
}

INSTANTIATE_TEST_SUITE_P(
    LongStreams, LongStream,
    testing::Values(
        LongStreamCase{"StdNormal",
                       repeat_calls(1000000, normalrng),
                       {{{0x2be116ff1daaffeu, 1273478}, {0x22d7a8247833d1cu, 1273478}}}},
        LongStreamCase{"TruncatedExponential",
                       repeat_calls(1000000,
                                    [] {
                                        double x;
                                        simul_2sdtranc_normal(&x, 0.0, 1.0, 1.0, 3.0);
                                        return x;
                                    }),
                       {{{0xa72bd33cc6b46b80u, 2255994}, {0xfe62ced6bf63ae0bu, 2255994}}}},
        LongStreamCase{"GammaHalf",
                       repeat_calls(10000, [] { return gammarng(0.5, 2.0); }),
                       {{{0x9b60dc1cdf84b0aau, 26768}, {0x310362d1bc54db4fu, 26768}}}},
        LongStreamCase{"GammaOne",
                       repeat_calls(100000, [] { return gammarng(1.0, 1.5); }),
                       {{{0xafc9e8b54d265250u, 100000}, {0xd7b56fd54d7c3f56u, 100000}}}},
        LongStreamCase{"GammaThree",
                       repeat_calls(1000000, [] { return gammarng(3.0, 1.0); }),
                       {{{0xd5ead8ae6e75b4b0u, 2298183}, {0x6ef0bb70b862015eu, 2298183}}}},
        LongStreamCase{"BetaHalves",
                       repeat_calls(10000, [] { return betarng(0.5, 0.5); }),
                       {{{0x6d16a1e3e7963febu, 53664}, {0x8dddd6341eed9447u, 53664}}}},
        LongStreamCase{"BetaTinyShapes",
                       repeat_calls(100000, [] { return betarng(1e-3, 1e-3); }),
                       {{{0x48b9285bcd396054u, 400402}, {0xfe10a4ca2b610010u, 400402}}}},
        LongStreamCase{"Exponential",
                       repeat_calls(100000, [] { return exponentialrng(2.0); }),
                       {{{0x53442e1798493907u, 100000}, {0xc8fedcc449dfd384u, 100000}}}},
        LongStreamCase{"StdCauchy",
                       repeat_calls(1000000, stdcauchyrng),
                       {{{0x79430ba87228f588u, 1000000}, {0xe926dfb1d33c8bc3u, 1000000}}}}),
    CaseName());
