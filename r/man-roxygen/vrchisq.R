#' @description The sum of \code{df} squared normals, summed in draw order.
#' An odd \code{df} leaves a held normal for the next call.
#'
#' On glibc's \code{rand()} sums of many squared normals show its lag
#' structure: from \code{df} of about 30 the variance is high by up to
#' 0.8\% and the third central moment low (by 14\% at 50 and 22\% at 100);
#' \code{df <= 10} is clean.
#' @seealso \code{\link{rchisq}}
#' @examples
#' vrseed(1)
#' vrchisq(5, df = 3)
