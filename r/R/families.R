# Written by scripts/generate.py (scripts/generators/r_package.py) from the
# family table, include/variates/families.hpp: do not edit by hand. The
# prose of each help page is in man-roxygen/<function>.R.

#' Continuous uniform between \code{min} and \code{max}
#'
#' Drawn by the variates library: one call of \code{simul_cont_uniform} per
#' draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param min lower end.
#' @param max upper end.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrunif
#' @template stream
#' @export
vrunif <- function(n, min = 0, max = 1, stream = NULL) {
  .External(
    C_vr_draw,
    "uniform",
    stream,
    n,
    if (missing(min)) NULL else min,
    if (missing(max)) NULL else max
  )
}

#' Integer uniform on \code{min}..\code{max}, both ends included
#'
#' Drawn by the variates library: one call of \code{integerrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return An integer vector of length \code{n}.
#' @template recycled
#' @template vrdunif
#' @template stream
#' @export
vrdunif <- function(n, min, max, stream = NULL) {
  .External(C_vr_draw, "integer", stream, n, min, max)
}

#' Normal with mean \code{mean} and standard deviation \code{sd} (polar
#' method)
#'
#' Drawn by the variates library: one call of \code{simul_normal} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param mean mean.
#' @param sd standard deviation, >= 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrnorm
#' @template stream
#' @export
vrnorm <- function(n, mean = 0, sd = 1, stream = NULL) {
  .External(
    C_vr_draw,
    "normal",
    stream,
    n,
    if (missing(mean)) NULL else mean,
    if (missing(sd)) NULL else sd
  )
}

#' Normal with \code{mean} and \code{sd} restricted to [\code{lower},
#' \code{upper}]
#'
#' Drawn by the variates library: one call of \code{simul_2sdtranc_normal}
#' per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param mean mean of the normal before truncation.
#' @param sd standard deviation before truncation, > 0.
#' @param lower lower bound (may be -inf).
#' @param upper upper bound (may be inf).
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrtnorm
#' @template stream
#' @export
vrtnorm <- function(n, mean = 0, sd = 1, lower = -Inf, upper = Inf, stream = NULL) {
  .External(
    C_vr_draw,
    "truncated_normal",
    stream,
    n,
    if (missing(mean)) NULL else mean,
    if (missing(sd)) NULL else sd,
    if (missing(lower)) NULL else lower,
    if (missing(upper)) NULL else upper
  )
}

#' Mixture of normals: component k with probability \code{prob}[k]
#'
#' Drawn by the variates library: one call of \code{mixnormalrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param mean the K component means.
#' @param sd the K component standard deviations, >= 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrnormmix
#' @template stream
#' @export
vrnormmix <- function(n, prob, mean, sd, stream = NULL) {
  .External(C_vr_draw, "normal_mixture", stream, n, prob, mean, sd)
}

#' Gamma with \code{shape} and \code{rate} (mean shape / rate)
#'
#' Drawn by the variates library: one call of \code{gammarng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param shape shape, >= 0 (0 gives 0).
#' @param rate rate (inverse scale), > 0.
#' @param scale scale, >= 0, in place of the rate (rate = 1 / scale).
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrgamma
#' @template stream
#' @export
vrgamma <- function(n, shape, rate = 1, scale = 1/rate, stream = NULL) {
  .External(
    C_vr_draw,
    "gamma",
    stream,
    n,
    shape,
    if (missing(rate)) NULL else rate,
    if (missing(scale)) NULL else scale
  )
}

#' 1 / g for g gamma with \code{shape} and rate \code{scale}
#'
#' Drawn by the variates library: one call of \code{invgammarng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param shape shape, > 0.
#' @param scale scale, > 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template recycled
#' @template vrinvgamma
#' @template stream
#' @export
vrinvgamma <- function(n, shape, scale = 1, stream = NULL) {
  .External(C_vr_draw, "inverse_gamma", stream, n, shape, if (missing(scale)) NULL else scale)
}

#' Beta with shapes \code{shape1} and \code{shape2}, on [0, 1]
#'
#' Drawn by the variates library: one call of \code{betarng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param shape1 first shape, > 0.
#' @param shape2 second shape, > 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrbeta
#' @template stream
#' @export
vrbeta <- function(n, shape1, shape2, stream = NULL) {
  .External(C_vr_draw, "beta", stream, n, shape1, shape2)
}

#' Beta with shapes \code{shape1} and \code{shape2} mapped onto [\code{min},
#' \code{max}]
#'
#' Drawn by the variates library: one call of \code{gbetarng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param shape1 first shape, > 0.
#' @param shape2 second shape, > 0.
#' @param min lower end.
#' @param max upper end.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrgbeta
#' @template stream
#' @export
vrgbeta <- function(n, shape1, shape2, min = 0, max = 1, stream = NULL) {
  .External(
    C_vr_draw,
    "generalised_beta",
    stream,
    n,
    shape1,
    shape2,
    if (missing(min)) NULL else min,
    if (missing(max)) NULL else max
  )
}

#' Chi-squared with \code{df} degrees of freedom (sum of squared normals)
#'
#' Drawn by the variates library: one call of \code{simul_chi_squared} per
#' draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param df degrees of freedom, a whole number >= 1.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrchisq
#' @template stream
#' @export
vrchisq <- function(n, df, stream = NULL) {
  .External(C_vr_draw, "chi_squared", stream, n, df)
}

#' Exponential with \code{rate} (mean 1 / rate)
#'
#' Drawn by the variates library: one call of \code{exponentialrng} per
#' draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param rate rate, > 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrexp
#' @template stream
#' @export
vrexp <- function(n, rate = 1, stream = NULL) {
  .External(C_vr_draw, "exponential", stream, n, if (missing(rate)) NULL else rate)
}

#' Cauchy with \code{location} and \code{scale}
#'
#' Drawn by the variates library: one call of \code{cauchyrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param location location (median).
#' @param scale scale (half the interquartile range), >= 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrcauchy
#' @template stream
#' @export
vrcauchy <- function(n, location = 0, scale = 1, stream = NULL) {
  .External(
    C_vr_draw,
    "cauchy",
    stream,
    n,
    if (missing(location)) NULL else location,
    if (missing(scale)) NULL else scale
  )
}

#' Category 1..K drawn with the K probabilities \code{prob}
#'
#' Drawn by the variates library: one call of \code{discreterng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrdiscrete
#' @template stream
#' @export
vrdiscrete <- function(n, prob, stream = NULL) {
  .External(C_vr_draw, "discrete", stream, n, prob)
}

#' Number of successes in \code{size} trials of probability \code{prob}
#'
#' Drawn by the variates library: one call of \code{binomialrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param size number of trials, >= 0.
#' @param prob success probability, in [0, 1].
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return An integer vector of length \code{n}.
#' @template recycled
#' @template vrbinom
#' @template stream
#' @export
vrbinom <- function(n, size, prob, stream = NULL) {
  .External(C_vr_draw, "binomial", stream, n, size, prob)
}

#' Poisson count with \code{lambda}
#'
#' Drawn by the variates library: one call of \code{poissonrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param lambda mean, >= 0 and at most 2^30.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return An integer vector of length \code{n}.
#' @template recycled
#' @template vrpois
#' @template stream
#' @export
vrpois <- function(n, lambda, stream = NULL) {
  .External(C_vr_draw, "poisson", stream, n, lambda)
}

#' Random order of 1..\code{n}, one permutation per draw
#'
#' Drawn by the variates library: one call of \code{simul_permutation} per
#' call.
#'
#' @param n number of values to permute.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrperm
#' @template stream
#' @export
vrperm <- function(n, stream = NULL) {
  .External(C_vr_draw, "permutation", stream, NULL, n)
}

#' \code{size} distinct indices of 1..\code{n}, in increasing order
#'
#' Drawn by the variates library: one call of
#' \code{simul_indices_ordered_sample_no_replacement} per call.
#'
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrosample
#' @template stream
#' @export
vrosample <- function(n, size, stream = NULL) {
  .External(C_vr_draw, "ordered_sample", stream, NULL, n, size)
}

#' \code{size} distinct indices of 1..\code{n}, in reservoir order
#'
#' Drawn by the variates library: one call of
#' \code{simul_indices_sample_no_replacement} per call.
#'
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrreservoir
#' @template stream
#' @export
vrreservoir <- function(n, size, stream = NULL) {
  .External(C_vr_draw, "sample", stream, NULL, n, size)
}

#' Latin hypercube design: \code{n} rows of \code{d} coordinates in (0, 1)
#'
#' Drawn by the variates library: one call of \code{generate_LHS_design} per
#' call.
#'
#' @param n number of points n.
#' @param d number of dimensions d.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrlhs
#' @template stream
#' @export
vrlhs <- function(n, d, stream = NULL) {
  .External(C_vr_draw, "lhs_design", stream, NULL, n, d)
}

#' @description Drawn by the variates library: one call of
#'   \code{generate_large_LHS_design} per call.
#' @param n number of points n.
#' @param d number of dimensions d.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrlargelhs
#' @template stream
#' @export
vrlargelhs <- function(n, d, stream = NULL) {
  .External(C_vr_draw, "large_lhs_design", stream, NULL, n, d)
}

#' Multivariate normal with \code{mean} and covariance \code{sigma} (or
#' lower \code{factor})
#'
#' Drawn by the variates library: one call of \code{simul_mult_normal} or
#' \code{simul_mult_normal_zero_mean} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param mean mean vector, d values (zero when not given).
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrmvnorm
#' @template stream
#' @export
vrmvnorm <- function(n, mean = NULL, sigma = NULL, factor = NULL, mu = NULL, Sigma = NULL,
                     stream = NULL) {
  .External(C_vr_draw, "multivariate_normal", stream, n, mean, mu, sigma, Sigma, factor)
}

#' Mixture of multivariate normals: component k with probability
#' \code{prob}[k]
#'
#' Drawn by the variates library: one call of
#' \code{simul_mixture_mult_normal} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param prob the K component probabilities, adding up to 1.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrmvnormmix
#' @template stream
#' @export
vrmvnormmix <- function(n, prob, mean, sigma = NULL, factor = NULL, stream = NULL) {
  .External(C_vr_draw, "multivariate_normal_mixture", stream, n, prob, mean, sigma, factor)
}

#' Direction uniform on the unit sphere in \code{d} dimensions
#'
#' Drawn by the variates library: one call of \code{simul_uniform_direction}
#' per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param d dimension d.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrdirection
#' @template stream
#' @export
vrdirection <- function(n, d, stream = NULL) {
  .External(C_vr_draw, "uniform_direction", stream, n, d)
}

#' Lower Wishart factor C (W = C C') with \code{df} and \code{Sigma}
#'
#' Drawn by the variates library: one call of \code{simul_chol_wishart} per
#' draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrwishartfactor
#' @template stream
#' @export
vrwishartfactor <- function(n, df, Sigma = NULL, factor = NULL, stream = NULL) {
  .External(C_vr_draw, "wishart_factor", stream, n, df, Sigma, factor)
}

#' @description Drawn by the variates library: one call of
#'   \code{simul_wishart} per draw.
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrwishart
#' @template stream
#' @export
vrwishart <- function(n, df, Sigma = NULL, factor = NULL, stream = NULL) {
  .External(C_vr_draw, "wishart", stream, n, df, Sigma, factor)
}

#' @description Drawn by the variates library: one call of
#'   \code{simul_invwishart} per draw.
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrinvwishart
#' @template stream
#' @export
vrinvwishart <- function(n, df, Sigma = NULL, factor = NULL, stream = NULL) {
  .External(C_vr_draw, "inverse_wishart", stream, n, df, Sigma, factor)
}

#' Exp of a normal with mean \code{meanlog} and standard deviation
#' \code{sdlog}
#'
#' Drawn by the variates library: one call of \code{simul_normal} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param meanlog mean of the logarithm.
#' @param sdlog standard deviation of the logarithm, >= 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrlnorm
#' @template stream
#' @export
vrlnorm <- function(n, meanlog = 0, sdlog = 1, stream = NULL) {
  .External(
    C_vr_draw,
    "lognormal",
    stream,
    n,
    if (missing(meanlog)) NULL else meanlog,
    if (missing(sdlog)) NULL else sdlog
  )
}

#' Student's t with \code{df} degrees of freedom: a normal over the root of
#' a chi-squared per degree
#'
#' Drawn by the variates library: one call of \code{normalrng} or
#' \code{gammarng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param df degrees of freedom, > 0 (need not be whole).
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrt
#' @template stream
#' @export
vrt <- function(n, df, stream = NULL) {
  .External(C_vr_draw, "student_t", stream, n, df)
}

#' F with \code{df1} and \code{df2} degrees of freedom: a ratio of
#' chi-squared variates per degree
#'
#' Drawn by the variates library: one call of \code{gammarng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param df1 degrees of freedom of the numerator, > 0.
#' @param df2 degrees of freedom of the denominator, > 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrf
#' @template stream
#' @export
vrf <- function(n, df1, df2, stream = NULL) {
  .External(C_vr_draw, "snedecor_f", stream, n, df1, df2)
}

#' Weibull with \code{shape} and \code{scale}, by inversion
#'
#' Drawn by the variates library: one call of \code{uniformrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param shape shape, >= 0 (0 gives 0).
#' @param scale scale, > 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrweibull
#' @template stream
#' @export
vrweibull <- function(n, shape, scale = 1, stream = NULL) {
  .External(C_vr_draw, "weibull", stream, n, shape, if (missing(scale)) NULL else scale)
}

#' Logistic with \code{location} and \code{scale}, by inversion
#'
#' Drawn by the variates library: one call of \code{uniformrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param location location.
#' @param scale scale, >= 0.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return A double vector of length \code{n}.
#' @template recycled
#' @template vrlogis
#' @template stream
#' @export
vrlogis <- function(n, location = 0, scale = 1, stream = NULL) {
  .External(
    C_vr_draw,
    "logistic",
    stream,
    n,
    if (missing(location)) NULL else location,
    if (missing(scale)) NULL else scale
  )
}

#' Failures before the first success, of probability \code{prob} each (0, 1,
#' ...), by inversion
#'
#' Drawn by the variates library: one call of \code{uniformrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param prob success probability, in (0, 1].
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template recycled
#' @template vrgeom
#' @template stream
#' @export
vrgeom <- function(n, prob, stream = NULL) {
  .External(C_vr_draw, "geometric_failures", stream, n, prob)
}

#' Failures before the \code{size}-th success of probability \code{prob}: a
#' Poisson count of gamma mean
#'
#' Drawn by the variates library: one call of \code{gammarng} or
#' \code{poissonrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param size successes to wait for, > 0 (need not be whole).
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template recycled
#' @template vrnbinom
#' @template stream
#' @export
vrnbinom <- function(n, size, prob, mu, stream = NULL) {
  .External(
    C_vr_draw,
    "negative_binomial",
    stream,
    n,
    size,
    if (missing(prob)) NULL else prob,
    if (missing(mu)) NULL else mu
  )
}

#' Good items among \code{k} drawn without replacement from \code{m} good
#' and \code{n} bad
#'
#' Drawn by the variates library: one call of \code{uniformrng} per draw.
#'
#' @param nn number of draws. If \code{length(nn) > 1}, the length is taken
#'   to be the number required.
#' @param m good items, >= 0.
#' @param n bad items, >= 0.
#' @param k items drawn, at most good + bad.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return An integer vector of length \code{nn}.
#' @template recycled
#' @template vrhyper
#' @template stream
#' @export
vrhyper <- function(nn, m, n, k, stream = NULL) {
  .External(C_vr_draw, "hypergeometric", stream, nn, m, n, k)
}

#' Counts of \code{size} trials over K categories of probabilities
#' \code{prob}, by conditional binomials
#'
#' Drawn by the variates library: one call of \code{binomialrng} per draw.
#'
#' @param n number of draws. If \code{length(n) > 1}, the length is taken to
#'   be the number required.
#' @param size number of trials, >= 0.
#' @param prob the K category probabilities, adding up to 1.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @template vrmultinom
#' @template stream
#' @export
vrmultinom <- function(n, size, prob, stream = NULL) {
  .External(C_vr_draw, "multinomial", stream, n, size, prob)
}
