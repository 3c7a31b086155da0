#' @description \code{(max - min) * b + min} for a beta variate \code{b}.
#' @examples
#' vrseed(1)
#' vrgbeta(5, 2, 3, min = -1, max = 1)
