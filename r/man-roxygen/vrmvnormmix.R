#' @description Each row picks component \code{k} with probability
#' \code{prob[k]} (one uniform), then draws a multivariate normal with mean
#' \code{mean[k, ]} and covariance \code{sigma[[k]]}, as
#' \code{\link{vrmvnorm}} does.
#' @param mean a K by d matrix, row \code{k} the mean of component \code{k}
#'   (or a list of K mean vectors).
#' @param sigma a list of K covariance matrices, d by d (one matrix alone
#'   when K is 1). Without \code{sigma} and \code{factor}, identities.
#' @param factor a list of K lower factors in place of \code{sigma}, as in
#'   \code{\link{vrmvnorm}}.
#' @return An \code{n} by \code{d} double matrix, one draw per row.
#' @examples
#' vrseed(1)
#' x <- vrmvnormmix(500, prob = c(0.5, 0.5), mean = rbind(c(0, 0), c(4, 4)),
#'                  sigma = list(diag(2), matrix(c(1, 0.8, 0.8, 1), 2)))
#' plot(x)
