/*
 * PCG32 (XSH RR 64/32), the permuted congruential generator of O'Neill,
 * "PCG: A Family of Simple Fast Space-Efficient Statistically Good
 * Algorithms for Random Number Generation" (2014): a 64-bit linear
 * congruential state whose output is a xorshift of the high bits rotated by
 * its top five bits. Seeded as described there: the increment from the
 * stream selector, the state from the initial state with one step on
 * either side of adding it.
 */
#ifndef VARIATES_PCG32_H
#define VARIATES_PCG32_H

#include <stdint.h>

#define PCG32_MULTIPLIER UINT64_C(6364136223846793005)

typedef struct {
    uint64_t state;
    uint64_t increment; /* always odd */
} pcg32_generator;

static inline uint32_t pcg32_next(pcg32_generator *g)
{
    const uint64_t old = g->state;
    g->state = old * PCG32_MULTIPLIER + g->increment;
    const uint32_t shifted = (uint32_t)(((old >> 18u) ^ old) >> 27u);
    const uint32_t rotation = (uint32_t)(old >> 59u);
    return (shifted >> rotation) | (shifted << ((-rotation) & 31u));
}

static inline void pcg32_seed(pcg32_generator *g, uint64_t initial_state, uint64_t stream)
{
    g->state = 0u;
    g->increment = (stream << 1u) | 1u;
    (void)pcg32_next(g);
    g->state += initial_state;
    (void)pcg32_next(g);
}

#endif /* VARIATES_PCG32_H */
