#' @description Density proportional to \code{x^(shape - 1) exp(-rate x)}:
#' the GS method for \code{shape < 1}, an exponential for
#' \code{shape == 1}, Marsaglia and Tsang's method above, each then divided
#' by the rate. A shape of 0 gives 0 without a draw, and so does an
#' infinite rate (or a scale of 0) after its draw.
#'
#' The library divides by a rate: a \code{scale} \code{s} is passed to it as
#' the rate \code{1 / s}, so \code{vrgamma(n, a, scale = s)} matches C code
#' calling \code{gammarng(a, 1 / s)}. Give \code{rate} or \code{scale}, not
#' both.
#' @seealso \code{\link{rgamma}}
#' @examples
#' vrseed(1)
#' vrgamma(5, shape = 2.5)
#' vrgamma(3, shape = c(0.5, 4), scale = 2)
