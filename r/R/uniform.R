#' Uniform variates from the variates library
#'
#' \code{vrunif} draws from the uniform distribution on \code{[min, max]}:
#' \code{(max - min) * u + min} for one uniform \code{u} of the library's
#' source, \code{k * 2^-31} with \code{k} in \code{1 .. 2^31 - 1} (never 0,
#' never 1). Calls \code{simul_cont_uniform}, one per variate.
#'
#' @template recycled
#' @param min,max finite ends, \code{max >= min}.
#' @return A double vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{runif}}, whose stream is R's.
#' @examples
#' vrseed(1)
#' vrunif(5)
#' vrunif(4, min = c(0, 10), max = c(1, 20))
#' @export
vrunif <- function(n, min = 0, max = 1) {
  .Call(C_vr_unif, draws(n), real(min, "min"), real(max, "max"))
}

#' Discrete uniform variates from the variates library
#'
#' Integers uniform on \code{min .. max}: \code{min + floor(w * u)} for the
#' width \code{w = max - min + 1} and one uniform \code{u} (the library's
#' \code{integerrng}, one call per variate).
#'
#' The uniform takes \code{2^31 - 1} values, so wide ranges are not served
#' exactly: each value's probability is off by up to \code{w / 2^31}
#' relative, measurable from widths of about \code{10^7}; at a width of
#' \code{3 * 2^29} multiples of 3 come twice as often as other values, and
#' over the whole int range only even values occur.
#'
#' @template recycled
#' @param min,max whole numbers in the C int range, \code{max >= min}.
#' @return An integer vector of length \code{n}.
#' @template stream
#' @examples
#' vrseed(1)
#' vrdunif(10, 1, 6)   # ten dice
#' @export
vrdunif <- function(n, min, max) {
  .Call(C_vr_dunif, draws(n), real(min, "min"), real(max, "max"))
}
