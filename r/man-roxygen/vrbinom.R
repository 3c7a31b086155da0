#' @description Sequential inversion or, for large \code{size * prob}, the
#' BTPE rejection method.
#' @seealso \code{\link{rbinom}}
#' @examples
#' vrseed(1)
#' vrbinom(5, size = 10, prob = 0.3)
