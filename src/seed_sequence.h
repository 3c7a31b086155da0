/*
 * The seed sequence of derived streams: O'Neill's seed_seq design with the
 * constants and the entropy layout of NumPy's SeedSequence, word for word.
 * A root entropy and a spawn key (both of 32-bit words) are hashed into a
 * pool of four words, and any number of well-mixed words is drawn from the
 * pool. numpy.random.SeedSequence(entropy, spawn_key=key).generate_state(n)
 * gives the same words for the same words of entropy and key.
 *
 * Plain C, so that the PCG32 shim seeds through it too.
 */
#ifndef VARIATES_SEED_SEQUENCE_H
#define VARIATES_SEED_SEQUENCE_H

#include <stdint.h>

#define SEED_SEQUENCE_POOL_SIZE 4

typedef struct {
    uint32_t pool[SEED_SEQUENCE_POOL_SIZE];
} seed_sequence;

/* The hash that feeds every word into the pool. Its multiplier advances on
 * each use, so one word hashes differently at each place. */
static inline uint32_t seed_sequence_hashmix(uint32_t *multiplier, uint32_t value)
{
    value ^= *multiplier;
    *multiplier *= UINT32_C(0x931e8875);
    value *= *multiplier;
    value ^= value >> 16;
    return value;
}

static inline uint32_t seed_sequence_mix(uint32_t x, uint32_t y)
{
    uint32_t result = UINT32_C(0xca01f9dd) * x - UINT32_C(0x4973f715) * y;
    result ^= result >> 16;
    return result;
}

/* Word i of the assembled entropy: the root entropy, padded with zeros to
 * the pool size when a spawn key follows (so that a key never reads as
 * more root entropy), then the key. */
static inline uint32_t seed_sequence_entropy_word(const uint32_t *entropy, int entropy_words,
                                                  const uint32_t *spawn_key, int root_words,
                                                  long long i)
{
    if (i < entropy_words)
        return entropy[i];
    if (i < root_words)
        return 0u;
    return spawn_key[i - root_words];
}

/* The pool of entropy[0..entropy_words) and spawn_key[0..key_words);
 * entropy_words >= 1, key_words >= 0. */
static inline void seed_sequence_init(seed_sequence *s, const uint32_t *entropy, int entropy_words,
                                      const uint32_t *spawn_key, int key_words)
{
    const int root_words = key_words > 0 && entropy_words < SEED_SEQUENCE_POOL_SIZE
                               ? SEED_SEQUENCE_POOL_SIZE
                               : entropy_words;
    const long long total = (long long)root_words + key_words;
    uint32_t multiplier = UINT32_C(0x43b0d7e5);
    int i_src, i_dst;
    long long i;

    /* The first pool-size words, or the hash run on with zeros past the end. */
    for (i_dst = 0; i_dst < SEED_SEQUENCE_POOL_SIZE; ++i_dst) {
        const uint32_t word =
            i_dst < total
                ? seed_sequence_entropy_word(entropy, entropy_words, spawn_key, root_words, i_dst)
                : 0u;
        s->pool[i_dst] = seed_sequence_hashmix(&multiplier, word);
    }
    /* Every pool word into every other, so that late words reach early ones. */
    for (i_src = 0; i_src < SEED_SEQUENCE_POOL_SIZE; ++i_src)
        for (i_dst = 0; i_dst < SEED_SEQUENCE_POOL_SIZE; ++i_dst)
            if (i_src != i_dst)
                s->pool[i_dst] = seed_sequence_mix(
                    s->pool[i_dst], seed_sequence_hashmix(&multiplier, s->pool[i_src]));
    /* The words past the pool size, each into every pool word. */
    for (i = SEED_SEQUENCE_POOL_SIZE; i < total; ++i) {
        const uint32_t word =
            seed_sequence_entropy_word(entropy, entropy_words, spawn_key, root_words, i);
        for (i_dst = 0; i_dst < SEED_SEQUENCE_POOL_SIZE; ++i_dst)
            s->pool[i_dst] =
                seed_sequence_mix(s->pool[i_dst], seed_sequence_hashmix(&multiplier, word));
    }
}

/* out[0..n_words): the pool words in turn, each hashed once more. */
static inline void seed_sequence_generate(const seed_sequence *s, uint32_t *out, int n_words)
{
    uint32_t multiplier = UINT32_C(0x8b51f9dd);
    int i;
    for (i = 0; i < n_words; ++i) {
        uint32_t word = s->pool[i % SEED_SEQUENCE_POOL_SIZE];
        word ^= multiplier;
        multiplier *= UINT32_C(0x58f38ded);
        word *= multiplier;
        word ^= word >> 16;
        out[i] = word;
    }
}

#endif /* VARIATES_SEED_SEQUENCE_H */
