#' @description \code{g1 / (g1 + g2)} for gamma variates of shapes
#' \code{shape1} and \code{shape2}.
#'
#' On glibc's \code{rand()} small first shapes show its lag structure from a
#' few million draws (the mean of beta(0.3, 4) is 0.14\% high).
#' @seealso \code{\link{rbeta}}
#' @examples
#' vrseed(1)
#' vrbeta(5, 2, 3)
