#' @description \code{(c1 / df1) / (c2 / df2)} for the chi-squared variates
#' \code{c1} and then \code{c2}, each a gamma variate
#' \code{gammarng(df / 2, 0.5)}, so the degrees of freedom need not be whole.
#' Central only: there is no \code{ncp}.
#'
#' The two gammas come from adjacent numbers of the stream: on glibc's
#' \code{rand()} small shapes show its lag structure (\code{df1 = 0.7},
#' \code{df2 = 2.5} is a known fault, as beta(0.3, 4) is).
#' @seealso \code{\link{rf}}
#' @examples
#' vrseed(1)
#' vrf(5, df1 = 3, df2 = 10)
