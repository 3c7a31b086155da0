/*
 * Writes tests/testthat/golden.txt: what C code gets from the library for
 * the calls that the package's exactness tests make from R. Each case runs
 * in a child forked before anything was drawn, so it starts as a fresh
 * program does (normal pair cache empty) after setseedrng(seed).
 *
 * Line format: case name, seed, then the values (doubles in %a, exact).
 * Matrices are written row-major; the Wishart and inverse Wishart matrices
 * in full (symmetric), as the package returns them. Their values come from
 * CBLAS and LAPACK and so may differ in the last bits between BLAS builds
 * and CPU kernels; the next normal and uniform after them, which do not,
 * follow on the same line.
 *
 *     cc -o golden tools/golden.c $(pkg-config --cflags --libs variates)
 *     ./golden > tests/testthat/golden.txt
 *
 * With --state SEED it writes instead the state variates_seed_state gives
 * SEED, as hexadecimal bytes: run under the PCG32 shim
 * (LD_PRELOAD=<prefix>/lib/libvariates-pcg.so), the state of another kind
 * of generator than glibc's, which the tests' pcg-state.txt holds.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "variates.h"

static void begin(const char *name, int seed)
{
    printf("%s %d", name, seed);
    setseedrng(seed);
}

static void put_double(double x)
{
    printf(" %a", x);
}
static void put_int(int x)
{
    printf(" %d", x);
}

static void run_in_fresh_process(void (*body)(void))
{
    fflush(stdout);
    pid_t child = fork();
    if (child < 0)
        exit(1);
    if (child == 0) {
        body();
        printf("\n");
        fflush(stdout);
        _exit(0);
    }
    int status;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        exit(1);
}

/* The 3 x 3 covariance of the tests, S = T T', and its exact lower factor. */
static const double kFactor3[9] = {2, 0, 0, 1, 3, 0, -1, 2, 1};
static const double kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

static void unif(void)
{
    const double min[] = {-2, 0}, max[] = {3, 1, 10};
    begin("unif", 11);
    for (int i = 0; i < 6; ++i) {
        double x;
        simul_cont_uniform(&x, min[i % 2], max[i % 3]);
        put_double(x);
    }
}

static void dunif(void)
{
    const int max[] = {6, 100};
    begin("dunif", 12);
    for (int i = 0; i < 6; ++i)
        put_int(integerrng(1, max[i % 2]));
}

static void norm(void)
{
    const double mean[] = {1, 2};
    begin("norm", 13);
    for (int i = 0; i < 7; ++i) {
        double x;
        simul_normal(&x, mean[i % 2], 3);
        put_double(x);
    }
}

static void tnorm(void)
{
    const double lower[] = {1, -0.5}, upper[] = {1.0 / 0.0, 0.5};
    begin("tnorm", 14);
    for (int i = 0; i < 5; ++i) {
        double x;
        simul_2sdtranc_normal(&x, 0, 1, lower[i % 2], upper[i % 2]);
        put_double(x);
    }
}

static void normmix(void)
{
    const double prob[] = {0.3, 0.7}, mean[] = {-1, 2}, sd[] = {1, 0.5};
    begin("normmix", 15);
    for (int i = 0; i < 5; ++i)
        put_double(mixnormalrng(2, prob, mean, sd));
}

static void gamma_rate(void)
{
    const double shape[] = {0.5, 1, 7};
    begin("gamma_rate", 16);
    for (int i = 0; i < 6; ++i)
        put_double(gammarng(shape[i % 3], 2));
}

static void gamma_scale(void)
{
    begin("gamma_scale", 17);
    for (int i = 0; i < 4; ++i)
        put_double(gammarng(3, 1 / 0.3));
}

static void invgamma(void)
{
    begin("invgamma", 18);
    for (int i = 0; i < 5; ++i)
        put_double(invgammarng(3, 2));
}

static void beta(void)
{
    begin("beta", 19);
    for (int i = 0; i < 5; ++i)
        put_double(betarng(0.7, 2.5));
}

static void gbeta(void)
{
    begin("gbeta", 20);
    for (int i = 0; i < 5; ++i)
        put_double(gbetarng(2, 3, -1, 4));
}

static void chisq(void)
{
    const int df[] = {3, 1};
    begin("chisq", 21);
    for (int i = 0; i < 5; ++i) {
        double x;
        simul_chi_squared(&x, df[i % 2]);
        put_double(x);
    }
}

static void exp_(void)
{
    begin("exp", 22);
    for (int i = 0; i < 5; ++i)
        put_double(exponentialrng(1.5));
}

static void cauchy(void)
{
    begin("cauchy", 23);
    for (int i = 0; i < 5; ++i)
        put_double(cauchyrng(1, 2));
}

static void discrete(void)
{
    const double prob[] = {0.2, 0.5, 0.3};
    begin("discrete", 24);
    for (int i = 0; i < 8; ++i)
        put_int(discreterng(prob, 3));
}

static void binom(void)
{
    const int size[] = {20, 1000};
    const double prob[] = {0.3, 0.4, 0.9};
    begin("binom", 25);
    for (int i = 0; i < 6; ++i)
        put_int(binomialrng(size[i % 2], prob[i % 3]));
}

static void pois(void)
{
    const double mean[] = {3, 40, 1000};
    begin("pois", 26);
    for (int i = 0; i < 6; ++i)
        put_int(poissonrng(mean[i % 3]));
}

static void perm(void)
{
    int a[8];
    for (int i = 0; i < 8; ++i)
        a[i] = i + 1;
    begin("perm", 27);
    simul_permutation(a, 8);
    for (int i = 0; i < 8; ++i)
        put_int(a[i]);
}

static void index_sample(const char *name, int seed, void (*draw)(int *, int, int))
{
    int out[5];
    begin(name, seed);
    draw(out, 20, 5);
    for (int i = 0; i < 5; ++i)
        put_int(out[i]);
}

static void osample(void)
{
    index_sample("osample", 28, simul_indices_ordered_sample_no_replacement);
}
static void sample(void)
{
    index_sample("sample", 29, simul_indices_sample_no_replacement);
}

/* vrsample: the reservoir sample, then its entries shuffled. */
static void sample_shuffled(void)
{
    int out[5];
    begin("sample_shuffled", 40);
    simul_indices_sample_no_replacement(out, 20, 5);
    simul_permutation(out, 5);
    for (int i = 0; i < 5; ++i)
        put_int(out[i]);
}

/* The derived stream of root {2026} and key {1}: three uniforms, then three
 * normals (the third holds its partner), then a uniform. */
static void derived(void)
{
    const unsigned int root[] = {2026}, key[] = {1};
    unsigned char state[VARIATES_STATE_SIZE];
    begin("derived", 2026);
    if (variates_derive_state(state, sizeof state, root, 1, key, 1) != VARIATES_STATE_OK ||
        variates_restore_state(state, sizeof state) != VARIATES_STATE_OK)
        exit(1);
    for (int i = 0; i < 3; ++i)
        put_double(uniformrng());
    for (int i = 0; i < 3; ++i)
        put_double(normalrng());
    put_double(uniformrng());
}

static void design(const char *name, int seed, void (*make)(double *, int, int, int *))
{
    double X[12];
    int perm[12];
    begin(name, seed);
    make(X, 4, 3, perm);
    for (int i = 0; i < 12; ++i)
        put_double(X[i]);
}

static void lhs(void)
{
    design("lhs", 30, generate_LHS_design);
}
static void largelhs(void)
{
    design("largelhs", 31, generate_large_LHS_design);
}

static void mvnorm(void)
{
    const double mean[] = {1, -1, 0.5};
    double out[3], work[3];
    begin("mvnorm", 32);
    for (int i = 0; i < 3; ++i) {
        simul_mult_normal(out, mean, kFactor3, 3, work);
        for (int j = 0; j < 3; ++j)
            put_double(out[j]);
    }
}

static void mvnorm_zero(void)
{
    double out[3], work[3];
    begin("mvnorm_zero", 33);
    for (int i = 0; i < 3; ++i) {
        simul_mult_normal_zero_mean(out, kFactor3, 3, work);
        for (int j = 0; j < 3; ++j)
            put_double(out[j]);
    }
}

static void mvnormmix(void)
{
    const double prob[] = {0.4, 0.6}, means[] = {0, 0, 0, 5, 5, 5};
    double factors[18], out[3], work[3];
    for (int k = 0; k < 9; ++k) {
        factors[k] = kIdentity3[k];
        factors[9 + k] = kFactor3[k];
    }
    begin("mvnormmix", 34);
    for (int i = 0; i < 4; ++i) {
        simul_mixture_mult_normal(out, 2, prob, means, factors, 3, work);
        for (int j = 0; j < 3; ++j)
            put_double(out[j]);
    }
}

static void direction(void)
{
    double out[4];
    begin("direction", 35);
    for (int i = 0; i < 3; ++i) {
        simul_uniform_direction(out, 4);
        for (int j = 0; j < 4; ++j)
            put_double(out[j]);
    }
}

static void put_matrix(const double *lower, int symmetric)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            put_double(j <= i ? lower[i * 3 + j] : symmetric ? lower[j * 3 + i] : 0.0);
}

/* What follows a matrix case: the stream's state, whatever the BLAS. */
static void put_next_draws(void)
{
    put_double(normalrng());
    put_double(uniformrng());
}

static void wishartfactor(void)
{
    double C[9];
    begin("wishartfactor", 36);
    for (int i = 0; i < 2; ++i) {
        simul_chol_wishart(C, kFactor3, 3, 122, 4);
        put_matrix(C, 0);
    }
    put_next_draws();
}

/* Two symmetric matrices from simul_wishart or simul_invwishart. */
static void symmetric_matrices(const char *name, int seed,
                               void (*draw)(double *, double *, const double *, int, int, double))
{
    double matrix[9], factor[9];
    begin(name, seed);
    for (int i = 0; i < 2; ++i) {
        draw(matrix, factor, kFactor3, 3, 122, 4);
        put_matrix(matrix, 1);
    }
    put_next_draws();
}

static void wishart(void)
{
    symmetric_matrices("wishart", 37, simul_wishart);
}
static void invwishart(void)
{
    symmetric_matrices("invwishart", 38, simul_invwishart);
}

/* setseedrng keeps a held normal: the second seeding serves it first. */
static void seed_keep(void)
{
    begin("seed_keep", 39);
    put_double(normalrng());
    setseedrng(39);
    put_double(normalrng());
    put_double(normalrng());
}

static int put_seed_state(int seed)
{
    unsigned char state[VARIATES_STATE_SIZE];
    if (variates_seed_state(state, sizeof state, seed) != VARIATES_STATE_OK)
        return 1;
    for (size_t i = 0; i < sizeof state; ++i)
        printf("%02x", state[i]);
    printf("\n");
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 3 && strcmp(argv[1], "--state") == 0)
        return put_seed_state(atoi(argv[2]));
    void (*const cases[])(void) = {
        unif,        dunif,         norm,     tnorm,      normmix,     gamma_rate,
        gamma_scale, invgamma,      beta,     gbeta,      chisq,       exp_,
        cauchy,      discrete,      binom,    pois,       perm,        osample,
        sample,      lhs,           largelhs, mvnorm,     mvnorm_zero, mvnormmix,
        direction,   wishartfactor, wishart,  invwishart, seed_keep,   sample_shuffled,
        derived,
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        run_in_fresh_process(cases[i]);
    return 0;
}
