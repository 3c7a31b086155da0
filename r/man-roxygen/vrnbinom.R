#' @description Failures before the \code{size}-th success: a Poisson count
#' whose mean is a gamma variate, \code{poissonrng(gammarng(size, prob / (1 -
#' prob)))}, the gamma drawn first, so \code{size} need not be whole;
#' \code{prob = 1} gives 0 without a draw. Give \code{prob} or its
#' alternative \code{mu}, the mean, as \code{\link{rnbinom}} takes them:
#' \code{prob = size / (size + mu)}.
#'
#' The Poisson generator holds a count at \code{2^31 - 1} where the gamma
#' variate nears \code{2^31} (a small \code{prob}: \code{size = 1},
#' \code{prob = 1e-10}, say): such a count stands for that many or more, and
#' the result is then a double vector, as \code{rnbinom} returns counts past
#' R's integers. (\code{rnbinom} with \code{mu} returns doubles always; this
#' function returns integers where every count fits.)
#' @param prob success probability, in \code{(0, 1]}; or give \code{mu}.
#' @param mu the mean, \code{>= 0}, in place of \code{prob}.
#' @return An integer vector of length \code{n}, or a double vector when a
#'   count is held at \code{2^31 - 1}.
#' @seealso \code{\link{rnbinom}}
#' @examples
#' vrseed(1)
#' vrnbinom(5, size = 3, prob = 0.4)
#' vrnbinom(5, size = 2.5, mu = 10)
