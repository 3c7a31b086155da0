/*
 * rand() and srand() from PCG32, for processes that want a stream without
 * the lag structure of the C library's additive generator. Preload it
 * (LD_PRELOAD=libvariates-pcg.so) or link it into the host: every caller of
 * rand() in the process, the variates library included, then draws from it.
 *
 * rand() gives the top 31 bits of each 32-bit output, 0..2^31 - 1, the
 * range the C library's rand() has and variates needs. srand(seed) selects
 * the initial state seed on the fixed stream 54, so srand(42) gives the
 * published PCG32 demonstration sequence (initial state 42, stream 54), each
 * value shifted right by one. Every seed, 0 included, gives its own stream.
 * Before any srand() the stream is that of srand(1), as for the C library.
 *
 * One process-wide state and no lock: calls from several threads must be
 * serialised by the caller, or values are lost or repeated.
 */
#include <stdlib.h>

#include "pcg32.h"

#define PCG_RAND_API __attribute__((visibility("default")))

#define PCG_RAND_STREAM UINT64_C(54)

/* The state pcg32_seed(g, 1, PCG_RAND_STREAM) leaves, given as a constant
 * so that it holds before any code runs; a test checks the two agree. */
static pcg32_generator generator = {UINT64_C(0xf336eb76e83ca5c3), (PCG_RAND_STREAM << 1u) | 1u};

PCG_RAND_API void srand(unsigned int seed)
{
    pcg32_seed(&generator, seed, PCG_RAND_STREAM);
}

PCG_RAND_API int rand(void)
{
    return (int)(pcg32_next(&generator) >> 1u);
}
