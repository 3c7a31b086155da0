#' @description In every column each of the \code{n} strata
#' \code{((s - 1) / n, s / n]} holds one point, at a uniform position within
#' it. \code{vrlhs} draws one dimension at a time, its permutation and then
#' its coordinates; \code{\link{vrlargelhs}} draws all permutations first:
#' the same law and draw count, another design from the same seed.
#' @return An \code{n} by \code{d} double matrix, row \code{k} point \code{k}.
#' @examples
#' vrseed(1)
#' x <- vrlhs(10, 2)
#' plot(x, xlim = c(0, 1), ylim = c(0, 1)); abline(h = 0:10 / 10, v = 0:10 / 10, col = "grey")
#' apply(ceiling(10 * x), 2, sort)   # each column holds every stratum once
