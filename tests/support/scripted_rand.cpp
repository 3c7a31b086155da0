/*
 * Serves rand() from a process-wide queue that RandScript fills, and forwards to the next
 * definition once the queue is empty. The queue and counters are shared without locking, so
 * scripts must not overlap or run across threads.
 */
#include "scripted_rand.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "variates.h"

namespace {

std::deque<int> queued;
bool script_active = false;
long overdrawn = 0;
long calls = 0;

template <typename Fn>
Fn next_in_chain(const char *name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int rand(void)
{
    ++calls;
    if (!queued.empty()) {
        const int value = queued.front();
        queued.pop_front();
        return value;
    }
    // The surplus call still gets a number, so the test runs on and ~RandScript reports it.
    if (script_active)
        ++overdrawn;
    // RTLD_NEXT skips this definition; a plain lookup could find it again and recurse.
    static const auto libc_rand = next_in_chain<int (*)(void)>("rand");
    return libc_rand();
}

extern "C" void srand(unsigned int seed)
{
    static const auto libc_srand = next_in_chain<void (*)(unsigned int)>("srand");
    libc_srand(seed);
}

namespace scripted {

RandScript::RandScript(std::initializer_list<int> values) : RandScript(std::vector<int>(values)) {}

RandScript::RandScript(const std::vector<int> &values)
{
    queued.assign(values.begin(), values.end());
    script_active = true;
    overdrawn = 0;
}

RandScript::~RandScript()
{
    EXPECT_EQ(queued.size(), 0u) << "scripted rand() values left undrawn";
    EXPECT_EQ(overdrawn, 0) << "rand() called more often than scripted";
    // Leftovers must not reach the next test.
    queued.clear();
    script_active = false;
}

int RandScript::remaining() const
{
    return static_cast<int>(queued.size());
}

DrawCount::DrawCount() : start_(calls) {}

long DrawCount::operator()() const
{
    return calls - start_;
}

long rand_calls()
{
    return calls;
}

int rand_for(double u)
{
    // u = 0.5 gives 2^30; u must stay below 1 for k to fit an int.
    const double k = u * 2147483648.0;
    EXPECT_EQ(k, std::floor(k)) << u << " is not a multiple of 2^-31";
    return static_cast<int>(k);
}

double uniform_of(int k)
{
    return k * 4.656612873077393e-10;
}

void empty_pair_cache()
{
    DrawCount drawn;
    double z;
    simul_std_normal(&z);
    // A call that drew made a new pair and cached its second half, which this call uses up.
    if (drawn() > 0)
        simul_std_normal(&z);
}

void fill_pair_cache()
{
    empty_pair_cache();
    double z;
    simul_std_normal(&z);
}

}  // namespace scripted
