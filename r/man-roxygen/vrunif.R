#' @description \code{(max - min) * u + min} for one uniform \code{u} of the
#' library's source, \code{k * 2^-31} with \code{k} in \code{1 .. 2^31 - 1}
#' (never 0, never 1).
#' @seealso \code{\link{runif}}, whose stream is R's.
#' @examples
#' vrseed(1)
#' vrunif(5)
#' vrunif(4, min = c(0, 10), max = c(1, 20))
