#' @description By inversion, \code{location + scale * log(u / (1 - u))} for
#' one uniform \code{u}; a scale of 0 gives the location.
#' @seealso \code{\link{rlogis}}
#' @examples
#' vrseed(1)
#' vrlogis(5, location = 1, scale = 2)
