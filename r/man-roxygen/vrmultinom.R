#' @description Counts of \code{size} trials over the K categories of
#' \code{prob}, by conditional binomials: category \code{k} takes
#' \code{binomialrng(trials left, prob[k] / sum(prob[k:K]))}, the tail sums
#' added from the last entry, and the last category the trials left; nothing
#' more is drawn once no trial remains.
#'
#' \code{prob} must add up to 1 (within \code{1.5e-8}); it is not scaled as
#' \code{\link{rmultinom}} scales it.
#' @return A K by \code{n} integer matrix, one draw per column, as
#'   \code{rmultinom} gives it; its rows are named by \code{names(prob)}.
#' @seealso \code{\link{rmultinom}}
#' @examples
#' vrseed(1)
#' vrmultinom(3, size = 10, prob = c(a = 0.2, b = 0.3, c = 0.5))
