// The gamma method for shapes below 1, shared with the beta generator, which
// needs the logarithm of a variate that underflows to 0.
#ifndef VARIATES_GAMMA_SMALL_SHAPE_H
#define VARIATES_GAMMA_SMALL_SHAPE_H

namespace variates_internal {

// A unit-rate gamma variate for 0 < shape < 1, drawn exactly as
// simul_gamma(out, shape, 1.0) draws it (two uniforms per trial). Its natural
// logarithm goes to *log_variate; that stays finite where the variate itself
// underflows to 0.
double gamma_small_shape(double shape, double *log_variate);

}  // namespace variates_internal

#endif
