#' @description \code{-log(u) / rate} for one uniform \code{u}, so at most
#' \code{31 log 2 / rate}; an infinite rate gives 0.
#' @seealso \code{\link{rexp}}
#' @examples
#' vrseed(1)
#' vrexp(5, rate = 2)
