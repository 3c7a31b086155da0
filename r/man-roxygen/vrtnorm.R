#' @description Robert's (1995) accept-reject methods. Either bound may be
#' infinite, not both the same infinity; far tails are served promptly.
#' @examples
#' vrseed(1)
#' vrtnorm(5, lower = 0)            # half-normal
#' vrtnorm(3, mean = 0, sd = 1, lower = 4, upper = 5)
