/*
 * variates_functions.h: the one list of the library's exported functions.
 * The distributions the front-ends offer, with their names in each, are the
 * family table's (include/variates/families.hpp).
 *
 * Everything else that must name every function is made from this list or
 * checked against it: the linker's version script, the export check, the
 * fuzz dispatch and its corpus, the benchmark coverage, the JSON the build
 * writes for the scripts (variates_describe), the Debian symbols. A
 * function added to include/variates.h but not here, or here without a
 * family row, benchmark or fuzz case where it needs one, fails a check that
 * names what is missing.
 *
 * Use with a macro of your own, for example
 *
 *     #define NAME(c_name, family, kind) #c_name,
 *     const char *names[] = { VARIATES_FUNCTIONS(NAME) };
 */
#ifndef VARIATES_FUNCTIONS_H
#define VARIATES_FUNCTIONS_H

/*
 * X(c_name, family, kind), in the header's order. kind is
 *   seed    seeds the generator, draws nothing
 *   simul   writes one scalar through its first pointer
 *   value   returns the value its simul form writes, with the same draws
 *   array   writes a vector, a sample or a design into caller arrays
 *   matrix  writes a matrix through CBLAS and LAPACK
 *   state   saves, restores or makes the stream's state and draws nothing;
 *           their family, stream, is no distribution and has no row in
 *           the family table
 * The family column groups a distribution's forms (simul, value, standard).
 */
#define VARIATES_FUNCTIONS(X)                                             \
    X(setseedrng, seed, seed)                                             \
    X(gen_random_number, uniform, simul)                                  \
    X(uniformrng, uniform, value)                                         \
    X(simul_cont_uniform, uniform, simul)                                 \
    X(simul_discr_uniform, integer, simul)                                \
    X(integerrng, integer, value)                                         \
    X(simul_std_normal, normal, simul)                                    \
    X(normalrng, normal, value)                                           \
    X(simul_normal, normal, simul)                                        \
    X(simul_2sdtranc_normal, truncated_normal, simul)                     \
    X(simul_mixture_normal, normal_mixture, simul)                        \
    X(mixnormalrng, normal_mixture, value)                                \
    X(simul_gamma, gamma, simul)                                          \
    X(gammarng, gamma, value)                                             \
    X(simul_inv_gamma, inverse_gamma, simul)                              \
    X(invgammarng, inverse_gamma, value)                                  \
    X(simul_beta, beta, simul)                                            \
    X(betarng, beta, value)                                               \
    X(simul_gen_beta, generalised_beta, simul)                            \
    X(gbetarng, generalised_beta, value)                                  \
    X(simul_chi_squared, chi_squared, simul)                              \
    X(simul_exponential, exponential, simul)                              \
    X(exponentialrng, exponential, value)                                 \
    X(simul_std_cauchy, cauchy, simul)                                    \
    X(stdcauchyrng, cauchy, value)                                        \
    X(simul_cauchy, cauchy, simul)                                        \
    X(cauchyrng, cauchy, value)                                           \
    X(simul_discrete_distr, discrete, simul)                              \
    X(discreterng, discrete, value)                                       \
    X(simul_binomial, binomial, simul)                                    \
    X(binomialrng, binomial, value)                                       \
    X(simul_poisson, poisson, simul)                                      \
    X(poissonrng, poisson, value)                                         \
    X(simul_permutation, permutation, array)                              \
    X(simul_indices_ordered_sample_no_replacement, ordered_sample, array) \
    X(simul_indices_sample_no_replacement, sample, array)                 \
    X(generate_LHS_design, lhs_design, array)                             \
    X(generate_large_LHS_design, large_lhs_design, array)                 \
    X(simul_mult_normal_zero_mean, multivariate_normal, array)            \
    X(simul_mult_normal, multivariate_normal, array)                      \
    X(simul_mixture_mult_normal, multivariate_normal_mixture, array)      \
    X(simul_uniform_direction, uniform_direction, array)                  \
    X(simul_chol_wishart, wishart_factor, matrix)                         \
    X(simul_wishart, wishart, matrix)                                     \
    X(simul_invwishart, inverse_wishart, matrix)                          \
    X(variates_save_state, stream, state)                                 \
    X(variates_restore_state, stream, state)                              \
    X(variates_swap_state, stream, state)                                 \
    X(variates_seed_state, stream, state)                                 \
    X(variates_derive_state, stream, state)

#endif /* VARIATES_FUNCTIONS_H */
