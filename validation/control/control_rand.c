/*
 * rand() and srand() from SplitMix64 (Steele, Lea and Flood, "Fast
 * Splittable Pseudorandom Number Generators", 2014), for the statistical
 * audit alone: a control with no lag structure and nothing in common with
 * the C library's additive generator or with the PCG32 shim, so that an
 * effect seen on the C library and not here is the C library's, not the
 * method's. Preload it (LD_PRELOAD=libvariates-control.so); it is built
 * with the tests and never installed.
 *
 * The state is a 64-bit counter advanced by the golden-ratio increment;
 * each output is the counter through a bijective mixing function, so any
 * two outputs, of one seed or of nearby seeds, are unrelated. rand() gives
 * the top 31 bits, 0..2^31 - 1, the range the library needs. srand(seed)
 * sets the counter to the seed; before any srand() the stream is that of
 * srand(1), as for the C library. One process-wide state and no lock.
 */
#include <stdint.h>
#include <stdlib.h>

#define CONTROL_API __attribute__((visibility("default")))

static uint64_t counter = 1u;

static uint64_t splitmix64_next(void)
{
    uint64_t z = (counter += UINT64_C(0x9e3779b97f4a7c15));
    z = (z ^ (z >> 30u)) * UINT64_C(0xbf58476d1ce4e5b9);
    z = (z ^ (z >> 27u)) * UINT64_C(0x94d049bb133111eb);
    return z ^ (z >> 31u);
}

CONTROL_API void srand(unsigned int seed)
{
    counter = seed;
}

CONTROL_API int rand(void)
{
    return (int)(splitmix64_next() >> 33u);
}
