/*
 * Supplies GSL's samplers with two generators, each allocated on first request and shared by later
 * callers: rand() wrapped as a gsl_rng_type, and GSL's own mt19937.
 */
#include "peers.h"

namespace suite {
namespace {

// gsl_rng_alloc() seeds through this hook; doing nothing leaves the sequence where srand() put it.
void rand_set(void *, unsigned long) {}

unsigned long rand_get(void *)
{
    return static_cast<unsigned long>(std::rand());
}

// As the library's uniform source: rand() scaled by 2^-31, drawn again on 0.
double rand_get_double(void *)
{
    double u;
    do {
        u = static_cast<double>(std::rand()) * 4.656612873077393e-10;
    } while (u == 1.0 || u == 0.0);
    return u;
}

const gsl_rng_type rand_type = {"rand",    RAND_MAX,        0, sizeof(int), &rand_set,
                                &rand_get, &rand_get_double};

}  // namespace

gsl_rng *gsl_on_rand()
{
    static gsl_rng *const r = gsl_rng_alloc(&rand_type);
    return r;
}

gsl_rng *gsl_native()
{
    static gsl_rng *const r = gsl_rng_alloc(gsl_rng_mt19937);
    return r;
}

}  // namespace suite
