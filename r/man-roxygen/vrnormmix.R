#' @description Each variate picks component \code{k} with probability
#' \code{prob[k]} (one uniform), then draws \code{sd[k] * z + mean[k]} for
#' one normal \code{z}.
#' @param prob the K component probabilities: finite, not negative, adding up
#'   to 1 within \code{1.5e-8}.
#' @return A double vector of length \code{n}.
#' @examples
#' vrseed(1)
#' x <- vrnormmix(1000, prob = c(0.3, 0.7), mean = c(-2, 2), sd = c(1, 0.5))
#' hist(x, breaks = 40)
