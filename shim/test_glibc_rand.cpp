// libvariates-rand.so against the C library's own generator: the same
// outputs from every seed and every generator type, the same state buffers
// byte for byte, the same answers from initstate() and setstate(), with
// one thread and with several. Run with the shim linked into the host and
// preloaded.
#include <dlfcn.h>
#include <sys/single_threaded.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "variates.h"

namespace {

// The six functions of one implementation.
struct Generator {
    int (*rand)();
    void (*srand)(unsigned int);
    long (*random)();
    void (*srandom)(unsigned int);
    char *(*initstate)(unsigned int, char *, size_t);
    char *(*setstate)(char *);
};

template <typename Fn>
Fn symbol(void *handle, const char *name)
{
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

Generator from(void *handle)
{
    return {symbol<int (*)()>(handle, "rand"),
            symbol<void (*)(unsigned int)>(handle, "srand"),
            symbol<long (*)()>(handle, "random"),
            symbol<void (*)(unsigned int)>(handle, "srandom"),
            symbol<char *(*)(unsigned int, char *, size_t)>(handle, "initstate"),
            symbol<char *(*)(char *)>(handle, "setstate")};
}

// What the process resolves (the shim), and the C library's own.
const Generator shim = {std::rand, std::srand, ::random, ::srandom, ::initstate, ::setstate};
const Generator glibc = from(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD));

std::vector<long> draws(long (*next)(), long n)
{
    std::vector<long> values(static_cast<std::size_t>(n));
    for (long &v : values)
        v = next();
    return values;
}

std::vector<long> rand_draws(int (*next)(), long n)
{
    std::vector<long> values(static_cast<std::size_t>(n));
    for (long &v : values)
        v = next();
    return values;
}

// Drawn before main, before anything seeds: the stream of a process that
// never seeds, from each.
const std::vector<long> unseeded_shim = rand_draws(std::rand, 1000);
const std::vector<long> unseeded_glibc = rand_draws(glibc.rand, 1000);

// The first n outputs after srand(seed) from both, compared; then the
// stream goes on alike through random().
void expect_same_stream(unsigned int seed, long n)
{
    shim.srand(seed);
    glibc.srand(seed);
    ASSERT_EQ(rand_draws(shim.rand, n), rand_draws(glibc.rand, n)) << "seed " << seed;
    ASSERT_EQ(draws(shim.random, 100), draws(glibc.random, 100)) << "seed " << seed;
}

// A state buffer of n bytes for each side, filled alike beforehand.
struct Buffers {
    explicit Buffers(std::size_t n) : shim(n, '\x5a'), glibc(n, '\x5a') {}
    std::vector<char> shim, glibc;
};

// The bytes of the state buffers the two sides left at these addresses.
void expect_same_bytes(const char *shim_buffer, const char *glibc_buffer, std::size_t n,
                       const std::string &what)
{
    EXPECT_EQ(std::memcmp(shim_buffer, glibc_buffer, n), 0) << what;
}

// The default buffers of both sides, as initstate() names them: 128 bytes,
// the header word and the 31 words of TYPE_3.
struct Defaults {
    char *shim, *glibc;
};

Defaults defaults()
{
    static std::vector<char> scratch_shim(8), scratch_glibc(8);
    char *const shim_default = shim.initstate(1, scratch_shim.data(), 8);
    char *const glibc_default = glibc.initstate(1, scratch_glibc.data(), 8);
    shim.setstate(shim_default);
    glibc.setstate(glibc_default);
    return {shim_default, glibc_default};
}

constexpr std::size_t kDefaultBytes = 128;

}  // namespace

TEST(GlibcRand, TheProcessResolvesTheShimAndTheCLibraryItsOwn)
{
    ASSERT_NE(glibc.rand, nullptr);
    ASSERT_NE(glibc.setstate, nullptr);
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void *>(dlsym(RTLD_DEFAULT, "rand")), &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find("libvariates-rand"), std::string::npos)
        << info.dli_fname;
    EXPECT_NE(reinterpret_cast<void *>(glibc.rand), reinterpret_cast<void *>(shim.rand));
}

TEST(GlibcRand, StartsAsTheCLibraryDoesAndAsSeedingWithOne)
{
    EXPECT_EQ(unseeded_shim, unseeded_glibc);
    shim.srand(1);
    EXPECT_EQ(rand_draws(shim.rand, 1000), unseeded_shim);
}

TEST(GlibcRand, EverySeedGivesTheCLibrarysStream)
{
    for (unsigned int seed : {0u, 1u, 2u, 42u, 2147483647u, 4294967295u})
        expect_same_stream(seed, 10000000);
    std::mt19937 pick(2024);
    for (int i = 0; i < 300; ++i)
        expect_same_stream(static_cast<unsigned int>(pick()), 100000);
}

// The full check, ten million outputs of each of the random seeds as well:
// run on demand with --gtest_also_run_disabled_tests (about a minute).
TEST(GlibcRand, DISABLED_TenMillionOutputsOfEverySeed)
{
    std::mt19937 pick(2024);
    for (int i = 0; i < 300; ++i)
        expect_same_stream(static_cast<unsigned int>(pick()), 10000000);
}

// Each type through initstate(), buffers at and between the sizes of the
// five types: the same buffer bytes after seeding and after drawing, the
// same outputs, and back to the default buffer by setstate().
TEST(GlibcRand, EveryTypeThroughInitstate)
{
    const Defaults before = defaults();
    for (std::size_t n : {8u, 9u, 31u, 32u, 63u, 64u, 100u, 128u, 255u, 256u, 1000u}) {
        for (unsigned int seed : {0u, 1u, 42u, 4294967295u}) {
            const std::string what = std::to_string(n) + " bytes, seed " + std::to_string(seed);
            Buffers buffers(n);
            char *const shim_previous = shim.initstate(seed, buffers.shim.data(), n);
            char *const glibc_previous = glibc.initstate(seed, buffers.glibc.data(), n);
            EXPECT_EQ(shim_previous, before.shim) << what;
            EXPECT_EQ(glibc_previous, before.glibc) << what;
            expect_same_bytes(buffers.shim.data(), buffers.glibc.data(), n, what + ", seeded");
            EXPECT_EQ(draws(shim.random, 100000), draws(glibc.random, 100000)) << what;
            expect_same_bytes(buffers.shim.data(), buffers.glibc.data(), n, what + ", drawn");
            EXPECT_EQ(shim.setstate(shim_previous), buffers.shim.data()) << what;
            EXPECT_EQ(glibc.setstate(glibc_previous), buffers.glibc.data()) << what;
            // setstate() stored the position in the header word.
            expect_same_bytes(buffers.shim.data(), buffers.glibc.data(), n, what + ", left");
            expect_same_bytes(before.shim, before.glibc, kDefaultBytes, what + ", default");
        }
    }
}

// Streams saved and resumed: two buffers in turn with the default one, each
// resuming where it was left, on both sides alike.
TEST(GlibcRand, SetstateRoundTripsResumeEachStream)
{
    const Defaults original = defaults();
    Buffers first(128), second(32), third(256);
    shim.srand(5);
    glibc.srand(5);
    const auto both_draw = [](long n, const char *what) {
        EXPECT_EQ(draws(shim.random, n), draws(glibc.random, n)) << what;
    };
    both_draw(17, "default, seeded");
    EXPECT_EQ(shim.initstate(7, first.shim.data(), 128), original.shim);
    EXPECT_EQ(glibc.initstate(7, first.glibc.data(), 128), original.glibc);
    both_draw(1000, "first");
    EXPECT_EQ(shim.initstate(8, second.shim.data(), 32), first.shim.data());
    EXPECT_EQ(glibc.initstate(8, second.glibc.data(), 32), first.glibc.data());
    both_draw(501, "second");
    EXPECT_EQ(shim.setstate(first.shim.data()), second.shim.data());
    EXPECT_EQ(glibc.setstate(first.glibc.data()), second.glibc.data());
    both_draw(777, "first, resumed");
    EXPECT_EQ(shim.initstate(9, third.shim.data(), 256), first.shim.data());
    EXPECT_EQ(glibc.initstate(9, third.glibc.data(), 256), first.glibc.data());
    both_draw(300, "third");
    EXPECT_EQ(shim.setstate(second.shim.data()), third.shim.data());
    EXPECT_EQ(glibc.setstate(second.glibc.data()), third.glibc.data());
    both_draw(64, "second, resumed");
    EXPECT_EQ(shim.setstate(original.shim), second.shim.data());
    EXPECT_EQ(glibc.setstate(original.glibc), second.glibc.data());
    both_draw(1000, "default, resumed");
    expect_same_bytes(first.shim.data(), first.glibc.data(), 128, "first");
    expect_same_bytes(second.shim.data(), second.glibc.data(), 32, "second");
    expect_same_bytes(third.shim.data(), third.glibc.data(), 256, "third");
    expect_same_bytes(original.shim, original.glibc, kDefaultBytes, "default");
}

// What the C library refuses, refused alike: a buffer under 8 bytes, a
// header word naming no type, no buffer; each stores the current buffer's
// position first but for the last, and leaves the stream as it was.
TEST(GlibcRand, RefusesWhatTheCLibraryRefuses)
{
    const Defaults original = defaults();
    shim.srand(11);
    glibc.srand(11);
    EXPECT_EQ(draws(shim.random, 13), draws(glibc.random, 13));
    std::vector<char> small(8);
    // A header's type is its remainder by 5, which only a negative header
    // leaves outside 0 to 4.
    std::int32_t minus_one[2] = {-1, 0}, most_negative[2] = {INT_MIN, 0};
    const auto refused = [&](const std::string &what, auto call) {
        for (const Generator *generator : {&shim, &glibc}) {
            errno = 0;
            EXPECT_EQ(call(*generator), nullptr) << what;
            EXPECT_EQ(errno, EINVAL) << what;
        }
        expect_same_bytes(original.shim, original.glibc, kDefaultBytes, what);
        EXPECT_EQ(draws(shim.random, 40), draws(glibc.random, 40)) << what;
    };
    refused("7 bytes", [&](const Generator &g) { return g.initstate(3, small.data(), 7); });
    const struct {
        const char *what;
        char *buffer;
    } refused_buffers[] = {{"header -1", reinterpret_cast<char *>(minus_one)},
                           {"header INT_MIN", reinterpret_cast<char *>(most_negative)},
                           {"no buffer", nullptr}};
    for (const auto &c : refused_buffers)
        refused(c.what, [buffer = c.buffer](const Generator &g) { return g.setstate(buffer); });
}

TEST(GlibcRand, TheLibraryDrawsThroughIt)
{
    setseedrng(42);
    glibc.srand(42);
    for (int i = 0; i < 1000; ++i) {
        int k;
        do
            k = glibc.rand();
        while (k == 0);
        ASSERT_EQ(uniformrng(), static_cast<double>(k) * 0x1p-31);
    }
}

// Once a second thread has started, calls take the lock: four threads
// drawing at once share out the C library's stream, no value lost or
// repeated. Last in the program, which stays multi-threaded after it.
TEST(GlibcRand, ThreadsShareOutTheSameStream)
{
    constexpr int kThreads = 4;
    constexpr long kEach = 200000;
    shim.srand(77);
    glibc.srand(77);
    std::vector<std::vector<long>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&drawn, t] { drawn[t] = rand_draws(std::rand, kEach); });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_FALSE(__libc_single_threaded);
    std::vector<long> all;
    for (const std::vector<long> &values : drawn)
        all.insert(all.end(), values.begin(), values.end());
    std::vector<long> expected = rand_draws(glibc.rand, kThreads * kEach);
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
    // One thread again, through the lock.
    shim.srand(78);
    glibc.srand(78);
    EXPECT_EQ(rand_draws(shim.rand, 100000), rand_draws(glibc.rand, 100000));
}
