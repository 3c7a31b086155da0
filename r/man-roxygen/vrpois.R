#' @description Inversion below a mean of 5, the multiplication method up to
#' about 708, and the PTRS rejection method above.
#'
#' On glibc's \code{rand()} the multiplication method shows its lag
#' structure from a mean of about 30: the third central moment is 23\% low
#' at 50 and 48\% low at 100, the upper tail too light. Means below 5 and
#' above 709 are clean.
#' @seealso \code{\link{rpois}}
#' @examples
#' vrseed(1)
#' vrpois(5, lambda = 3)
