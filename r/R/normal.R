#' Normal variates from the variates library
#'
#' \code{sd * z + mean} for one standard normal \code{z} of the library's
#' polar method, which serves every second normal from the pair it made
#' before (\code{simul_normal}, one call per variate).
#'
#' @template recycled
#' @param mean finite means.
#' @param sd finite standard deviations, not negative (0 gives the mean).
#' @return A double vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{rnorm}}
#' @examples
#' vrseed(1)
#' vrnorm(5)
#' vrnorm(4, mean = c(0, 100), sd = 10)
#' @export
vrnorm <- function(n, mean = 0, sd = 1) {
  .Call(C_vr_norm, draws(n), real(mean, "mean"), real(sd, "sd"))
}

#' Truncated normal variates from the variates library
#'
#' Normal(\code{mean}, \code{sd}) variates restricted to
#' \code{[lower, upper]}, by Robert's (1995) accept-reject methods
#' (\code{simul_2sdtranc_normal}, one call per variate). Either bound may be
#' infinite; far tails are served promptly.
#'
#' @template recycled
#' @param mean finite means.
#' @param sd finite standard deviations, greater than 0.
#' @param lower,upper bounds, \code{upper >= lower}, not both the same
#'   infinity.
#' @return A double vector of length \code{n}.
#' @template stream
#' @examples
#' vrseed(1)
#' vrtnorm(5, lower = 0)            # half-normal
#' vrtnorm(3, mean = 0, sd = 1, lower = 4, upper = 5)
#' @export
vrtnorm <- function(n, mean = 0, sd = 1, lower = -Inf, upper = Inf) {
  .Call(C_vr_tnorm, draws(n), real(mean, "mean"), real(sd, "sd"),
        real(lower, "lower"), real(upper, "upper"))
}

#' Variates from a mixture of normals
#'
#' Each variate picks component \code{k} with probability \code{prob[k]}
#' (one uniform), then draws \code{sd[k] * z + mean[k]} for one normal
#' \code{z} (\code{mixnormalrng}, one call per variate).
#'
#' @param n number of observations. If \code{length(n) > 1}, the length is
#'   taken to be the number required.
#' @param prob the K component probabilities: finite, not negative, adding up
#'   to 1 within \code{1.5e-8}.
#' @param mean the K component means, finite.
#' @param sd the K component standard deviations, finite and not negative.
#' @return A double vector of length \code{n}.
#' @template stream
#' @examples
#' vrseed(1)
#' x <- vrnormmix(1000, prob = c(0.3, 0.7), mean = c(-2, 2), sd = c(1, 0.5))
#' hist(x, breaks = 40)
#' @export
vrnormmix <- function(n, prob, mean, sd) {
  .Call(C_vr_normmix, draws(n), real(prob, "prob"), real(mean, "mean"), real(sd, "sd"))
}
