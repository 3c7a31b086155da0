#' @description \code{sd * z + mean} for one standard normal \code{z} of the
#' library's polar method, which serves every second normal from the pair it
#' made before. A standard deviation of 0 gives the mean; \code{-0} is
#' refused.
#' @seealso \code{\link{rnorm}}
#' @examples
#' vrseed(1)
#' vrnorm(5)
#' vrnorm(4, mean = c(0, 100), sd = 10)
