// TEMPORARY while the families are merged: their functions are weak here so
// the tool links without them, and a subcommand whose function is missing
// says so. Removed once all 45 functions are in.
#ifndef VARIATES_TOOLS_PENDING_H
#define VARIATES_TOOLS_PENDING_H

#include "variates.h"

#pragma weak simul_2sdtranc_normal
#pragma weak simul_mixture_normal
#pragma weak mixnormalrng
#pragma weak simul_gamma
#pragma weak gammarng
#pragma weak simul_inv_gamma
#pragma weak invgammarng
#pragma weak simul_beta
#pragma weak betarng
#pragma weak simul_gen_beta
#pragma weak gbetarng
#pragma weak simul_chi_squared
#pragma weak simul_exponential
#pragma weak exponentialrng
#pragma weak simul_std_cauchy
#pragma weak stdcauchyrng
#pragma weak simul_cauchy
#pragma weak cauchyrng
#pragma weak simul_binomial
#pragma weak binomialrng
#pragma weak simul_poisson
#pragma weak poissonrng
#pragma weak simul_permutation
#pragma weak simul_indices_ordered_sample_no_replacement
#pragma weak simul_indices_sample_no_replacement
#pragma weak generate_LHS_design
#pragma weak generate_large_LHS_design
#pragma weak simul_mult_normal_zero_mean
#pragma weak simul_mult_normal
#pragma weak simul_mixture_mult_normal
#pragma weak simul_uniform_direction
#pragma weak simul_chol_wishart
#pragma weak simul_wishart
#pragma weak simul_invwishart

#endif
