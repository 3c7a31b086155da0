#' @title Latin hypercube designs with all permutations drawn first
#' @description All \code{d} permutations are drawn first and then the
#' coordinates point by point: the law and draw count of
#' \code{\link{vrlhs}}, another design from the same seed.
#' @return An \code{n} by \code{d} double matrix, row \code{k} point \code{k}.
#' @examples
#' vrseed(1)
#' vrlargelhs(4, 3)
