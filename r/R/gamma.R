#' Gamma variates from the variates library
#'
#' Gamma variates with density proportional to
#' \code{x^(shape - 1) exp(-rate x)}: the GS method for \code{shape < 1}, an
#' exponential for \code{shape == 1}, Marsaglia and Tsang's method above,
#' each then divided by the rate (\code{gammarng}, one call per variate).
#'
#' The library divides by a rate: a \code{scale} \code{s} is passed to it as
#' the rate \code{1 / s}, so \code{vrgamma(n, a, scale = s)} matches C code
#' calling \code{gammarng(a, 1 / s)}.
#'
#' @template recycled
#' @param shape finite shapes, greater than 0.
#' @param rate finite rates, greater than 0.
#' @param scale \code{1 / rate}; give \code{rate} or \code{scale}, not both.
#' @return A double vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{rgamma}}
#' @examples
#' vrseed(1)
#' vrgamma(5, shape = 2.5)
#' vrgamma(3, shape = c(0.5, 4), scale = 2)
#' @export
vrgamma <- function(n, shape, rate = 1, scale = 1 / rate) {
  if (!missing(rate) && !missing(scale)) {
    if (abs(rate * scale - 1) < 1e-15)
      warning("specify 'rate' or 'scale' but not both")
    else
      stop("specify 'rate' or 'scale' but not both")
  }
  by_scale <- !missing(scale) && missing(rate)
  .Call(C_vr_gamma, draws(n), real(shape, "shape"),
        if (by_scale) real(scale, "scale") else real(rate, "rate"), by_scale)
}

#' Inverse gamma variates from the variates library
#'
#' \code{1 / g} for a gamma variate \code{g} of the given shape and rate
#' \code{scale}, so the density is proportional to
#' \code{x^(-shape - 1) exp(-scale / x)} (\code{invgammarng}, one call per
#' variate).
#'
#' @template recycled
#' @param shape finite shapes, greater than 0.
#' @param scale finite scales, greater than 0.
#' @return A double vector of length \code{n}; \code{Inf} where \code{g} is 0.
#' @template stream
#' @examples
#' vrseed(1)
#' vrinvgamma(5, shape = 3, scale = 2)
#' @export
vrinvgamma <- function(n, shape, scale = 1) {
  .Call(C_vr_invgamma, draws(n), real(shape, "shape"), real(scale, "scale"))
}

#' Beta variates from the variates library
#'
#' \code{g1 / (g1 + g2)} for gamma variates of shapes \code{shape1} and
#' \code{shape2} (\code{betarng}, one call per variate).
#'
#' On glibc's \code{rand()} small first shapes show its lag structure from a
#' few million draws (the mean of beta(0.3, 4) is 0.14\% high).
#'
#' @template recycled
#' @param shape1,shape2 finite shapes, greater than 0.
#' @return A double vector of length \code{n}, in \code{[0, 1]}.
#' @template stream
#' @seealso \code{\link{rbeta}}
#' @examples
#' vrseed(1)
#' vrbeta(5, 2, 3)
#' @export
vrbeta <- function(n, shape1, shape2) {
  .Call(C_vr_beta, draws(n), real(shape1, "shape1"), real(shape2, "shape2"))
}

#' Beta variates on an interval
#'
#' \code{(max - min) * b + min} for a beta variate \code{b}
#' (\code{gbetarng}, one call per variate).
#'
#' @template recycled
#' @param shape1,shape2 finite shapes, greater than 0.
#' @param min,max finite ends, \code{max >= min}.
#' @return A double vector of length \code{n}.
#' @template stream
#' @examples
#' vrseed(1)
#' vrgbeta(5, 2, 3, min = -1, max = 1)
#' @export
vrgbeta <- function(n, shape1, shape2, min = 0, max = 1) {
  .Call(C_vr_gbeta, draws(n), real(shape1, "shape1"), real(shape2, "shape2"),
        real(min, "min"), real(max, "max"))
}

#' Chi-squared variates from the variates library
#'
#' The sum of \code{df} squared normals, summed in draw order
#' (\code{simul_chi_squared}, one call per variate). An odd \code{df} leaves
#' a held normal for the next call.
#'
#' On glibc's \code{rand()} sums of many squared normals show its lag
#' structure: from \code{df} of about 30 the variance is high by up to
#' 0.8\% and the third central moment low (by 14\% at 50 and 22\% at 100);
#' \code{df <= 10} is clean.
#'
#' @template recycled
#' @param df degrees of freedom: whole numbers, at least 1.
#' @return A double vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{rchisq}}
#' @examples
#' vrseed(1)
#' vrchisq(5, df = 3)
#' @export
vrchisq <- function(n, df) {
  .Call(C_vr_chisq, draws(n), real(df, "df"))
}

#' Exponential variates from the variates library
#'
#' \code{-log(u) / rate} for one uniform \code{u}, so at most
#' \code{31 log 2 / rate} (\code{exponentialrng}, one call per variate).
#'
#' @template recycled
#' @param rate finite rates, greater than 0.
#' @return A double vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{rexp}}
#' @examples
#' vrseed(1)
#' vrexp(5, rate = 2)
#' @export
vrexp <- function(n, rate = 1) {
  .Call(C_vr_exp, draws(n), real(rate, "rate"))
}

#' Cauchy variates from the variates library
#'
#' \code{scale * tan((u - 0.5) * pi) + location} for one uniform \code{u},
#' with \code{pi} held to 15 figures, so always finite
#' (\code{cauchyrng}, one call per variate).
#'
#' @template recycled
#' @param location finite locations (medians).
#' @param scale finite scales (half-widths), not negative.
#' @return A double vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{rcauchy}}
#' @examples
#' vrseed(1)
#' vrcauchy(5)
#' @export
vrcauchy <- function(n, location = 0, scale = 1) {
  .Call(C_vr_cauchy, draws(n), real(location, "location"), real(scale, "scale"))
}
