// A rand() under the test's control. The library resolves rand() when it is
// loaded, so the definition in this test support library replaces the C
// library's for every draw the library makes. While a RandScript is alive its
// values are handed out in order; otherwise rand() forwards to the C library.
// Every call is counted either way.
#ifndef VARIATES_TESTS_SCRIPTED_RAND_H
#define VARIATES_TESTS_SCRIPTED_RAND_H

#include <initializer_list>
#include <vector>

namespace scripted {

// Queues rand() values for the scope's lifetime and checks, when the scope
// ends, that exactly those values were drawn: no fewer, no more.
class RandScript {
public:
    RandScript(std::initializer_list<int> values);
    explicit RandScript(const std::vector<int> &values);
    ~RandScript();
    RandScript(const RandScript &) = delete;
    RandScript &operator=(const RandScript &) = delete;

    // Values queued but not drawn yet.
    int remaining() const;
};

// Counts the rand() calls made since construction.
class DrawCount {
public:
    DrawCount();
    long operator()() const;

private:
    long start_;
};

// All rand() calls of the process so far.
long rand_calls();

// The rand() value k with k * 2^-31 == u; u must be such a multiple.
int rand_for(double u);

// The number of the uniform source that rand() == k gives.
double uniform_of(int k);

// Leave the normal pair cache empty or full, whatever it held.
void empty_pair_cache();
void fill_pair_cache();

}  // namespace scripted

#endif
