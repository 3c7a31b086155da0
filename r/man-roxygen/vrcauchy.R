#' @description \code{scale * tan((u - 0.5) * pi) + location} for one
#' uniform \code{u}, with \code{pi} held to 15 figures, so always finite. A
#' scale of 0 gives the location; \code{-0} is refused.
#' @seealso \code{\link{rcauchy}}
#' @examples
#' vrseed(1)
#' vrcauchy(5)
