#' @description \code{exp(x)} for one normal \code{x} of
#' \code{simul_normal(meanlog, sdlog)}: the normal's draws, through the
#' library's pair cache, then its exponential. An \code{sdlog} of 0 gives
#' \code{exp(meanlog)} after its normal.
#' @seealso \code{\link{rlnorm}}
#' @examples
#' vrseed(1)
#' vrlnorm(5, meanlog = 1, sdlog = 0.5)
