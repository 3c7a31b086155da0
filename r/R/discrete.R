#' Discrete variates from a probability vector
#'
#' Categories \code{1 .. K}, category \code{k} with probability
#' \code{prob[k]}, by a scan of running sums with one uniform
#' (\code{discreterng}, one call per variate).
#'
#' @param n number of observations. If \code{length(n) > 1}, the length is
#'   taken to be the number required.
#' @param prob the K probabilities: finite, not negative, adding up to 1
#'   within \code{1.5e-8}.
#' @return An integer vector of length \code{n}.
#' @template stream
#' @examples
#' vrseed(1)
#' table(vrdiscrete(1000, c(0.2, 0.5, 0.3)))
#' @export
vrdiscrete <- function(n, prob) {
  .Call(C_vr_discrete, draws(n), real(prob, "prob"))
}

#' Binomial variates from the variates library
#'
#' Binomial counts by sequential inversion or, for large
#' \code{size * prob}, by the BTPE rejection method (\code{binomialrng}, one
#' call per variate).
#'
#' @template recycled
#' @param size numbers of trials: whole numbers in \code{0 .. 2^31 - 1}.
#' @param prob success probabilities in \code{[0, 1]}.
#' @return An integer vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{rbinom}}
#' @examples
#' vrseed(1)
#' vrbinom(5, size = 10, prob = 0.3)
#' @export
vrbinom <- function(n, size, prob) {
  .Call(C_vr_binom, draws(n), real(size, "size"), real(prob, "prob"))
}

#' Poisson variates from the variates library
#'
#' Poisson counts by inversion below a mean of 5, by the multiplication
#' method up to about 708, and by the PTRS rejection method above
#' (\code{poissonrng}, one call per variate).
#'
#' On glibc's \code{rand()} the multiplication method shows its lag
#' structure from a mean of about 30: the third central moment is 23\% low
#' at 50 and 48\% low at 100, the upper tail too light. Means below 5 and
#' above 709 are clean.
#'
#' @template recycled
#' @param lambda means: finite, not negative, at most \code{2^30}.
#' @return An integer vector of length \code{n}.
#' @template stream
#' @seealso \code{\link{rpois}}
#' @examples
#' vrseed(1)
#' vrpois(5, lambda = 3)
#' @export
vrpois <- function(n, lambda) {
  .Call(C_vr_pois, draws(n), real(lambda, "lambda"))
}
