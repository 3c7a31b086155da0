#' @description By inversion, \code{scale * (-log(u))^(1 / shape)} for one
#' uniform \code{u}, the parameters of \code{\link{rweibull}}. A shape of 0
#' is the point mass at 0, drawn without a uniform.
#' @seealso \code{\link{rweibull}}
#' @examples
#' vrseed(1)
#' vrweibull(5, shape = 2, scale = 3)
