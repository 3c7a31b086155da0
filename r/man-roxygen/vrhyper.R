#' @description The number of white balls among \code{k} drawn without
#' replacement from an urn of \code{m} white and \code{n} black, with the
#' arguments of \code{\link{rhyper}(nn, m, n, k)}: the balls are drawn one by
#' one, a white one while \code{u * (balls left) < (white balls left)} for
#' one uniform \code{u} each; where \code{k > m + n - k} the balls left out
#' are drawn instead, so a draw takes \code{min(k, m + n - k)} uniforms.
#'
#' A draw of many balls takes as many uniforms, which on glibc's
#' \code{rand()} show its lag structure from about 31 (50 of 800 already
#' show it).
#' @seealso \code{\link{rhyper}}
#' @examples
#' vrseed(1)
#' vrhyper(5, m = 10, n = 7, k = 8)
