// The shim serves rand(), srand() and the POSIX random() family for the
// whole process: the library's draws come from it, whether it is linked
// into the host or preloaded.
#include <dlfcn.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "pcg32.h"
#include "variates.h"

namespace {

// Drawn before main, before anything seeds: the stream of srand(1).
const std::vector<int> unseeded_draws = [] {
    std::vector<int> draws;
    for (int i = 0; i < 3; ++i)
        draws.push_back(std::rand());
    return draws;
}();

// The published PCG32 demonstration outputs for initial state 42, stream 54.
constexpr std::uint32_t kDemoOutputs[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                          0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};

// PCG32's outputs from the state srand(42) gives: state and increment from
// numpy.random.SeedSequence(42).generate_state(4), [3444837047, 2669555309,
// 2046530742, 3581440988], the increment made odd.
constexpr std::uint32_t kSeed42Outputs[] = {0x26a91c78u, 0x1fc35447u, 0xf766212du,
                                            0x034d388bu, 0x2ad61543u, 0xbe43098eu};

using RandFunction = int (*)();
using SrandFunction = void (*)(unsigned int);
using SetstateFunction = char *(*)(char *);

std::vector<int> draws(RandFunction rand_function, int n)
{
    std::vector<int> values;
    for (int i = 0; i < n; ++i)
        values.push_back(rand_function());
    return values;
}

// The C library's own functions, whatever the process resolves.
struct CLibraryGenerator {
    void *handle = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    RandFunction rand = reinterpret_cast<RandFunction>(dlsym(handle, "rand"));
    SrandFunction srand = reinterpret_cast<SrandFunction>(dlsym(handle, "srand"));
    SetstateFunction setstate = reinterpret_cast<SetstateFunction>(dlsym(handle, "setstate"));
};

// How often o[i] = o[i-3] + o[i-31] (+1) mod 2^31 holds in a stream: the
// relation the C library's additive generator obeys at every step.
double lag_relation_rate(const std::vector<int> &o)
{
    int holds = 0;
    for (std::size_t i = 31; i < o.size(); ++i) {
        const std::uint32_t gap = (static_cast<std::uint32_t>(o[i]) - o[i - 3] - o[i - 31]) &
                                  0x7fffffffu;
        holds += gap <= 1u;
    }
    return static_cast<double>(holds) / static_cast<double>(o.size() - 31);
}

TEST(PcgRand, ThePcg32StepGivesThePublishedSequence)
{
    pcg32_generator g;
    pcg32_seed(&g, 42u, 54u);
    for (std::uint32_t output : kDemoOutputs)
        EXPECT_EQ(pcg32_next(&g), output);
}

TEST(PcgRand, SrandMixesTheSeedThroughTheSeedSequence)
{
    std::srand(42);
    for (std::uint32_t output : kSeed42Outputs)
        EXPECT_EQ(std::rand(), static_cast<int>(output >> 1));
}

TEST(PcgRand, StartsAsIfSeededWithOne)
{
    std::srand(1);
    EXPECT_EQ(draws(std::rand, 3), unseeded_draws);
}

TEST(PcgRand, TheLibraryDrawsThroughIt)
{
    setseedrng(42);
    for (std::uint32_t output : kSeed42Outputs)
        EXPECT_EQ(uniformrng(), static_cast<double>(output >> 1) * 0x1p-31);
}

TEST(PcgRand, ASeedReproducesTheStreamAndZeroIsASeedOfItsOwn)
{
    std::vector<std::vector<int>> streams;
    for (unsigned int seed : {0u, 1u, 0u}) {
        std::srand(seed);
        streams.push_back(draws(std::rand, 100));
    }
    EXPECT_EQ(streams[0], streams[2]);
    EXPECT_NE(streams[0], streams[1]);
}

// Over seeds s = 0..2000, the top 6 bits of rand_i(s + 1) - rand_i(s) mod
// 2^31, for each of the first 1000 positions i, against a uniform law (a
// chi-squared of 63 degrees of freedom): with the seed as the initial
// state, 41 positions lay beyond p = 1e-6.
TEST(PcgRand, NearbySeedsGiveUnrelatedStreams)
{
    constexpr int kSeeds = 2000, kPositions = 1000, kCells = 64;
    constexpr double kChiSquaredAtOneInAMillion = 131.37;  // 63 degrees of freedom
    std::vector<std::vector<int>> streams;
    for (int seed = 0; seed <= kSeeds; ++seed) {
        std::srand(static_cast<unsigned int>(seed));
        streams.push_back(draws(std::rand, kPositions));
    }
    int related = 0;
    for (int i = 0; i < kPositions; ++i) {
        std::vector<int> counts(kCells, 0);
        for (int s = 0; s < kSeeds; ++s) {
            const std::uint32_t difference =
                (static_cast<std::uint32_t>(streams[s + 1][i]) - streams[s][i]) & 0x7fffffffu;
            ++counts[difference >> 25];
        }
        const double expected = static_cast<double>(kSeeds) / kCells;
        double chi_squared = 0.0;
        for (int c : counts)
            chi_squared += (c - expected) * (c - expected) / expected;
        related += chi_squared > kChiSquaredAtOneInAMillion;
    }
    EXPECT_EQ(related, 0);
}

TEST(PcgRand, RandomAndRandDrawFromOneGenerator)
{
    std::srand(9);
    const std::vector<int> expected = draws(std::rand, 6);
    srandom(9);
    std::vector<int> mixed;
    for (int i = 0; i < 3; ++i) {
        mixed.push_back(static_cast<int>(random()));
        mixed.push_back(std::rand());
    }
    EXPECT_EQ(mixed, expected);
}

TEST(PcgRand, InitstateAndSetstateKeepStatesInBuffers)
{
    std::srand(3);
    const std::vector<int> three = draws(std::rand, 10);
    std::srand(4);
    const std::vector<int> four = draws(std::rand, 10);

    std::srand(3);
    alignas(4) static char mine[20];
    char *before = initstate(4, mine, sizeof mine);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(draws(std::rand, 5), std::vector<int>(four.begin(), four.begin() + 5));
    EXPECT_EQ(setstate(before), mine);
    EXPECT_EQ(draws(std::rand, 10), three);
    EXPECT_EQ(setstate(mine), before);
    EXPECT_EQ(draws(std::rand, 2), std::vector<int>(four.begin() + 5, four.begin() + 7));
    EXPECT_EQ(setstate(mine), mine);  // the buffer in use: nothing changes
    EXPECT_EQ(draws(std::rand, 3), std::vector<int>(four.begin() + 7, four.end()));
    setstate(before);

    char too_small[19];
    errno = 0;
    EXPECT_EQ(initstate(1, too_small, sizeof too_small), nullptr);
    EXPECT_EQ(errno, EINVAL);
}

TEST(PcgRand, NeitherGeneratorTakesTheOthersBuffer)
{
    CLibraryGenerator c_library;
    ASSERT_NE(c_library.setstate, nullptr);
    ASSERT_NE(c_library.setstate, &setstate);
    alignas(4) static char shim_buffer[20];
    char *before = initstate(1, shim_buffer, sizeof shim_buffer);
    ASSERT_NE(before, nullptr);
    setstate(before);
    errno = 0;
    EXPECT_EQ(c_library.setstate(shim_buffer), nullptr);
    EXPECT_EQ(errno, EINVAL);

    // The shortest of glibc's buffers: type 0, a header and one word.
    alignas(4) static std::int32_t glibc_buffer[2] = {0, 12345};
    std::srand(5);
    const std::vector<int> expected = draws(std::rand, 5);
    std::srand(5);
    errno = 0;
    EXPECT_EQ(setstate(reinterpret_cast<char *>(glibc_buffer)), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(draws(std::rand, 5), expected);
}

TEST(PcgRand, DiffersFromTheCLibraryAndHasNoLagRelation)
{
    CLibraryGenerator c_library;
    ASSERT_NE(c_library.rand, nullptr);
    ASSERT_NE(c_library.rand, &std::rand);
    c_library.srand(7);
    const std::vector<int> platform = draws(c_library.rand, 10000);
    std::srand(7);
    const std::vector<int> shim = draws(std::rand, 10000);
    EXPECT_NE(shim, platform);
    EXPECT_GT(lag_relation_rate(platform), 0.99);
    EXPECT_LT(lag_relation_rate(shim), 0.01);
}

}  // namespace
