/*
 * The shim's state buffer, as initstate() and setstate() take it and as the
 * variates library saves it: five 32-bit words, the magic first, then the
 * PCG32 state and increment, each low word first.
 *
 * The magic, read as an int32, is negative: glibc's setstate() takes the
 * first word modulo 5 as its generator type and refuses a negative one, and
 * every header glibc writes (5 * position + type) is positive or 0. So
 * neither generator ever takes the other's buffer for its own.
 */
#ifndef VARIATES_PCG_RAND_STATE_H
#define VARIATES_PCG_RAND_STATE_H

#include <stdint.h>

#define PCG_RAND_STATE_MAGIC UINT32_C(0xB2676370) /* the bytes p, c, g, 0xB2 */
#define PCG_RAND_STATE_WORDS 4                    /* after the magic */
#define PCG_RAND_STATE_BYTES (4 * (1 + PCG_RAND_STATE_WORDS))

/* The state words from four words of the seed sequence: the state as they
 * are, the increment with its lowest bit set (it must be odd). */
static inline void pcg_rand_state_from_seed_words(const uint32_t seed_words[PCG_RAND_STATE_WORDS],
                                                  uint32_t state_words[PCG_RAND_STATE_WORDS])
{
    state_words[0] = seed_words[0];
    state_words[1] = seed_words[1];
    state_words[2] = seed_words[2] | 1u;
    state_words[3] = seed_words[3];
}

#endif /* VARIATES_PCG_RAND_STATE_H */
