#' @description \code{z / sqrt(c / df)}: one standard normal \code{z} drawn
#' first, then a chi-squared \code{c} of \code{df} degrees of freedom as the
#' gamma variate \code{gammarng(df / 2, 0.5)}, so \code{df} need not be
#' whole. Central only: there is no \code{ncp}.
#' @seealso \code{\link{rt}}
#' @examples
#' vrseed(1)
#' vrt(5, df = 4)
