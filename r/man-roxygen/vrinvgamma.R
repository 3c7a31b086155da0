#' @description \code{1 / g} for a gamma variate \code{g} of the given shape
#' and rate \code{scale}, so the density is proportional to
#' \code{x^(-shape - 1) exp(-scale / x)}.
#' @return A double vector of length \code{n}; \code{Inf} where \code{g} is 0.
#' @examples
#' vrseed(1)
#' vrinvgamma(5, shape = 3, scale = 2)
