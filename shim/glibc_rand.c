/*
 * rand(), srand(), random(), srandom(), initstate() and setstate() computing
 * the C library's own additive generator, for processes that draw from one
 * thread and want it without the lock the C library takes on every call.
 * Preload it (LD_PRELOAD=libvariates-rand.so) or link it into the host:
 * every caller of these functions in the process, the variates library
 * included, then draws from it, and every stream stays the same: the same
 * seeding of each of the five generator types (TYPE_0 a linear
 * congruential generator, TYPE_1 to TYPE_4 additive ones of degree 7, 15,
 * 31 and 63), the same recurrence and output, and the same state buffers,
 * whose first word holds MAX_TYPES * rear + type, so that a buffer saved
 * by setstate() or initstate() resumes as the C library's would.
 *
 * While the process has one thread (__libc_single_threaded) no lock is
 * taken; once it has started another, every call takes one, as the C
 * library does.
 */
#include <errno.h>
#include <pthread.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/single_threaded.h>

/* <stdlib.h> is not included: it declares setstate() with a buffer that
 * must not be NULL, and the compiler would then drop the test for NULL
 * that the C library makes. */

#define GLIBC_RAND_API __attribute__((visibility("default")))

enum { TYPE_0, TYPE_1, TYPE_2, TYPE_3, TYPE_4, MAX_TYPES };

/* The smallest buffer, in bytes, of each type, and its degree and
 * separation. */
static const size_t smallest_buffer[MAX_TYPES] = {8, 32, 64, 128, 256};
static const int degrees[MAX_TYPES] = {0, 7, 15, 31, 63};
static const int separations[MAX_TYPES] = {0, 3, 1, 3, 1};

struct generator {
    int32_t *front; /* fptr: the word the next output is added into */
    int32_t *rear;  /* rptr */
    int32_t *state; /* the table, after the buffer's header word */
    int type;
    int degree;
    int separation;
    int32_t *end; /* one past the table */
};

/* The state srandom(1) leaves in a TYPE_3 buffer of 128 bytes, the state
 * of a process that never seeds, given as constants so that it holds
 * before any code runs; a test checks the two agree. After the 310 outputs
 * that seeding discards, front and rear are back where seeding put them,
 * so the header word is TYPE_3. */
static int32_t default_buffer[32] = {
    TYPE_3,      -1726662223, 379960547,  1735697613,  1040273694, 1313901226,  1627687941,
    -179304937,  -2073333483, 1780058412, -1989503057, -615974602, 344556628,   939512070,
    -1249116260, 1507946756,  -812545463, 154635395,   1388815473, -1926676823, 525320961,
    -1009028674, 968117788,   -123449607, 1284210865,  435012392,  -2017506339, -911064859,
    -370259173,  1132637927,  1398500161, -205601318,
};

static struct generator generator = {
    .front = &default_buffer[1 + 3],
    .rear = &default_buffer[1],
    .state = &default_buffer[1],
    .type = TYPE_3,
    .degree = 31,
    .separation = 3,
    .end = &default_buffer[32],
};

static pthread_mutex_t generator_lock = PTHREAD_MUTEX_INITIALIZER;

static void lock(void)
{
    if (!__libc_single_threaded)
        pthread_mutex_lock(&generator_lock);
}

static void unlock(void)
{
    if (!__libc_single_threaded)
        pthread_mutex_unlock(&generator_lock);
}

/* One output, 0 to 2^31 - 1. */
static int32_t next_output(struct generator *g)
{
    int32_t *const state = g->state;
    if (g->type == TYPE_0) {
        const int32_t value = (int32_t)(((uint32_t)state[0] * 1103515245u + 12345u) & 0x7fffffffu);
        state[0] = value;
        return value;
    }
    int32_t *front = g->front;
    int32_t *rear = g->rear;
    const uint32_t sum = (uint32_t)*front + (uint32_t)*rear;
    *front = (int32_t)sum;
    /* The lowest bit, the least random, is dropped. */
    const int32_t value = (int32_t)(sum >> 1);
    ++front;
    if (front >= g->end) {
        front = state;
        ++rear;
    } else {
        ++rear;
        if (rear >= g->end)
            rear = state;
    }
    g->front = front;
    g->rear = rear;
    return value;
}

static void seed_generator(struct generator *g, unsigned int seed)
{
    int32_t *const state = g->state;
    /* 0 would leave the additive table all zero; it seeds as 1. */
    if (seed == 0)
        seed = 1;
    state[0] = (int32_t)seed;
    if (g->type == TYPE_0)
        return;
    /* state[i] = 16807 * state[i - 1] % (2^31 - 1) by Schrage's method,
     * with the word as a signed 32-bit value, as the C library forms it. */
    int32_t word = (int32_t)seed;
    for (int i = 1; i < g->degree; ++i) {
        const long hi = word / 127773;
        const long lo = word % 127773;
        word = (int32_t)(16807 * lo - 2836 * hi);
        if (word < 0)
            word += 2147483647;
        state[i] = word;
    }
    g->front = &state[g->separation];
    g->rear = &state[0];
    for (int discarded = 0; discarded < 10 * g->degree; ++discarded)
        (void)next_output(g);
}

/* The header word of the buffer g draws from, where a later setstate()
 * finds the type and the rear position. */
static void store_position(struct generator *g)
{
    g->state[-1] = g->type == TYPE_0 ? TYPE_0
                                     : (int32_t)(MAX_TYPES * (g->rear - g->state)) + g->type;
}

static int type_for_size(size_t n)
{
    int type = -1;
    for (int t = TYPE_0; t < MAX_TYPES; ++t)
        if (n >= smallest_buffer[t])
            type = t;
    return type;
}

GLIBC_RAND_API void srandom(unsigned int seed)
{
    lock();
    seed_generator(&generator, seed);
    unlock();
}

GLIBC_RAND_API void srand(unsigned int seed)
{
    srandom(seed);
}

GLIBC_RAND_API long random(void)
{
    if (__libc_single_threaded)
        return next_output(&generator);
    pthread_mutex_lock(&generator_lock);
    const int32_t value = next_output(&generator);
    pthread_mutex_unlock(&generator_lock);
    return value;
}

GLIBC_RAND_API int rand(void)
{
    return (int)random();
}

/* The previous buffer, its position stored in its header word, or NULL
 * with errno EINVAL when n is below 8 bytes; that previous buffer's header
 * is stored either way. */
GLIBC_RAND_API char *initstate(unsigned int seed, char *buffer, size_t n)
{
    lock();
    int32_t *const previous = &generator.state[-1];
    store_position(&generator);
    const int type = type_for_size(n);
    if (type < 0) {
        unlock();
        errno = EINVAL;
        return NULL;
    }
    int32_t *const state = (int32_t *)(void *)buffer + 1;
    generator.type = type;
    generator.degree = degrees[type];
    generator.separation = separations[type];
    generator.state = state;
    generator.end = &state[generator.degree];
    seed_generator(&generator, seed);
    store_position(&generator);
    unlock();
    return (char *)previous;
}

/* The previous buffer, its position stored in its header word, or NULL
 * with errno EINVAL when buffer is NULL or its header names no type; that
 * previous buffer's header is stored unless buffer is NULL. */
GLIBC_RAND_API char *setstate(char *buffer)
{
    if (buffer == NULL) {
        errno = EINVAL;
        return NULL;
    }
    lock();
    int32_t *const previous = &generator.state[-1];
    store_position(&generator);
    int32_t *const state = (int32_t *)(void *)buffer + 1;
    const int type = state[-1] % MAX_TYPES;
    if (type < TYPE_0 || type > TYPE_4) {
        unlock();
        errno = EINVAL;
        return NULL;
    }
    generator.type = type;
    generator.degree = degrees[type];
    generator.separation = separations[type];
    if (type != TYPE_0) {
        const int rear = state[-1] / MAX_TYPES;
        generator.rear = &state[rear];
        generator.front = &state[(rear + generator.separation) % generator.degree];
    }
    generator.state = state;
    generator.end = &state[generator.degree];
    unlock();
    return (char *)previous;
}
