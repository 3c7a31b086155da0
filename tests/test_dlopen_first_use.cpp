// A host that loads the library with dlopen, as R and Python do, gets from
// the first call of each thread what later calls give. That first call has
// the loader allocate the thread's block of the library's thread-local
// state with malloc; this program runs with a malloc that leaves NaNs in
// the vector registers, as any function may, so a value the library keeps
// in one across that allocation comes out wrong.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using SetSeed = void (*)(int);
using Binomial = int (*)(int, double);

struct Library {
    SetSeed setseed;
    Binomial binomial;
};

Library load_library()
{
    void *handle = dlopen(VARIATES_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        ADD_FAILURE() << dlerror();
        return {};
    }
    return {reinterpret_cast<SetSeed>(dlsym(handle, "setseedrng")),
            reinterpret_cast<Binomial>(dlsym(handle, "binomialrng"))};
}

template <class Work>
void in_new_thread(Work work)
{
    std::thread(work).join();
}

struct Case {
    int n;
    double p;
};

class FirstCallOfAThread : public testing::TestWithParam<Case> {};

TEST_P(FirstCallOfAThread, GivesTheBinomialALaterCallGives)
{
    ASSERT_NE(dlsym(RTLD_DEFAULT, "vector_clobbering_malloc_active"), nullptr)
        << "run with LD_PRELOAD naming the vector_clobbering_malloc module";
    const Library library = load_library();
    ASSERT_NE(library.binomial, nullptr);
    const Case c = GetParam();
    constexpr int kSeed = 25;

    int later = -1;
    in_new_thread([&] {
        (void)library.binomial(5, 0.5);
        library.setseed(kSeed);
        later = library.binomial(c.n, c.p);
    });
    int first = -2;
    in_new_thread([&] {
        library.setseed(kSeed);
        first = library.binomial(c.n, c.p);
    });
    EXPECT_EQ(first, later);
}

// Inversion, inversion of the mirrored count, and BTPE.
INSTANTIATE_TEST_SUITE_P(Methods, FirstCallOfAThread,
                         testing::Values(Case{20, 0.3}, Case{1000, 0.4}, Case{20, 0.9},
                                         Case{1000, 0.9}));

}  // namespace
