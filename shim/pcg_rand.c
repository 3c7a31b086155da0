/*
 * rand() and srand(), random(), srandom(), initstate() and setstate() from
 * PCG32, for processes that want a stream without the lag structure of the
 * C library's additive generator. Preload it (LD_PRELOAD=libvariates-pcg.so)
 * or link it into the host: every caller of rand() or random() in the
 * process, the variates library included, then draws from it. rand() and
 * random() draw from one generator, as in glibc.
 *
 * rand() and random() give the top 31 bits of each 32-bit output,
 * 0..2^31 - 1, the range the C library's rand() has and variates needs.
 *
 * srand(seed) and srandom(seed) mix the seed before it becomes the state:
 * four words of the seed sequence of root entropy {seed} (NumPy's
 * SeedSequence(seed).generate_state(4)) give the 64-bit state (the first
 * two, low word first) and the increment (the next two, made odd). Seeds
 * next to each other so give unrelated streams; before 0.3.0 the seed was
 * the initial state itself on the fixed stream 54, and the streams of seeds
 * s and s + 1 were visibly related. Every seed, 0 included, gives its own
 * stream. Before any srand() the stream is that of srand(1), as for the C
 * library.
 *
 * initstate() and setstate() work as POSIX says, on buffers of the shim's
 * own format (pcg_rand_state.h, 20 bytes): setstate(buf) stores the current
 * state into the buffer in use, takes buf's and returns the buffer in use
 * before; initstate(seed, buf, n) does the same with buf seeded as
 * srand(seed) would. The generator draws from a copy of its own, so a
 * buffer holds the state as it was when the shim last left it (glibc works
 * in the buffer itself). A buffer that is not the shim's (glibc's included)
 * is refused with EINVAL.
 *
 * One process-wide state and no lock: calls from several threads must be
 * serialised by the caller, or values are lost or repeated.
 */
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "pcg32.h"
#include "pcg_rand_state.h"
#include "seed_sequence.h"

#define PCG_RAND_API __attribute__((visibility("default")))

/* The state srand(1) gives, as a constant so that it holds before any code
 * runs; a test checks the two agree. */
static pcg32_generator generator = {UINT64_C(0x672d8ee56d6791ff), UINT64_C(0x8ae19ca14eb1072d)};

/* The buffer in use before any initstate() or setstate(). */
static uint32_t initial_buffer[1 + PCG_RAND_STATE_WORDS] = {PCG_RAND_STATE_MAGIC};
static char *buffer_in_use = (char *)initial_buffer;

static void load_words(const uint32_t words[PCG_RAND_STATE_WORDS])
{
    generator.state = words[0] | (uint64_t)words[1] << 32u;
    generator.increment = words[2] | (uint64_t)words[3] << 32u;
}

static void seed_generator(unsigned int seed)
{
    const uint32_t entropy = seed;
    seed_sequence sequence;
    uint32_t seed_words[PCG_RAND_STATE_WORDS], state_words[PCG_RAND_STATE_WORDS];
    seed_sequence_init(&sequence, &entropy, 1, NULL, 0);
    seed_sequence_generate(&sequence, seed_words, PCG_RAND_STATE_WORDS);
    pcg_rand_state_from_seed_words(seed_words, state_words);
    load_words(state_words);
}

/* Buffers are the caller's bytes, of any alignment: copied word by word. */
static void store_into(char *buffer)
{
    const uint32_t words[1 + PCG_RAND_STATE_WORDS] = {
        PCG_RAND_STATE_MAGIC, (uint32_t)generator.state, (uint32_t)(generator.state >> 32u),
        (uint32_t)generator.increment, (uint32_t)(generator.increment >> 32u)};
    memcpy(buffer, words, sizeof words);
}

/* Whether buffer is one of the shim's, read into words. Only its first word
 * is read before the magic is seen: another generator's buffer may be
 * shorter than the shim's. */
static int read_shim_buffer(const char *buffer, uint32_t words[1 + PCG_RAND_STATE_WORDS])
{
    memcpy(words, buffer, sizeof words[0]);
    if (words[0] != PCG_RAND_STATE_MAGIC)
        return 0;
    memcpy(words + 1, buffer + sizeof words[0], PCG_RAND_STATE_BYTES - sizeof words[0]);
    return (words[3] & 1u) == 1u;
}

PCG_RAND_API void srand(unsigned int seed)
{
    seed_generator(seed);
}

PCG_RAND_API int rand(void)
{
    return (int)(pcg32_next(&generator) >> 1u);
}

PCG_RAND_API void srandom(unsigned int seed)
{
    seed_generator(seed);
}

PCG_RAND_API long random(void)
{
    return (long)(pcg32_next(&generator) >> 1u);
}

PCG_RAND_API char *setstate(char *state)
{
    uint32_t words[1 + PCG_RAND_STATE_WORDS];
    char *previous = buffer_in_use;
    /* Stored first, so that setstate() of the buffer in use changes nothing. */
    store_into(previous);
    if (!read_shim_buffer(state, words)) {
        errno = EINVAL;
        return NULL;
    }
    load_words(words + 1);
    buffer_in_use = state;
    return previous;
}

PCG_RAND_API char *initstate(unsigned int seed, char *state, size_t size)
{
    char *previous = buffer_in_use;
    if (size < PCG_RAND_STATE_BYTES) {
        errno = EINVAL;
        return NULL;
    }
    store_into(previous);
    seed_generator(seed);
    store_into(state);
    buffer_in_use = state;
    return previous;
}
