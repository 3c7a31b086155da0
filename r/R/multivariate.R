#' Multivariate normal variates from the variates library
#'
#' Rows \code{mean + T z} for \code{d} normals \code{z} and the lower factor
#' \code{T} of the covariance (\code{T \%*\% t(T) == sigma}), one call of
#' \code{simul_mult_normal} per row; without \code{mean},
#' \code{simul_mult_normal_zero_mean}.
#'
#' A covariance \code{sigma} is factored by the library's checking layer
#' (Cholesky; a singular positive semi-definite \code{sigma} gives zero
#' columns, as NumPy takes it). The factor depends on rounding, so for
#' exact agreement with C code that calls the library with a factor, give
#' that factor as \code{factor}: a lower triangular matrix whose upper
#' triangle is not read.
#'
#' @param n the number of vectors (rows): a whole number, 0 or more.
#' @param mean the mean vector, finite, of length \code{d}; \code{NULL} for 0.
#' @param sigma a symmetric positive semi-definite \code{d} by \code{d}
#'   covariance matrix. Without \code{sigma} and \code{factor}, the identity
#'   of \code{length(mean)}.
#' @param factor a lower factor \code{T} in place of \code{sigma}: finite, with
#'   a non-zero diagonal.
#' @return An \code{n} by \code{d} double matrix, one draw per row.
#' @template stream
#' @examples
#' vrseed(1)
#' sigma <- matrix(c(4, 2, 2, 5), 2)
#' x <- vrmvnorm(1000, mean = c(1, -1), sigma = sigma)
#' colMeans(x); var(x)
#' vrmvnorm(2, factor = t(chol(sigma)))
#' @export
vrmvnorm <- function(n, mean = NULL, sigma = NULL, factor = NULL) {
  if (is.null(sigma) && is.null(factor) && !is.null(mean)) sigma <- diag(length(mean))
  scale <- scale_argument(sigma, factor, "sigma")
  if (!is.null(mean)) mean <- real(mean, "mean")
  .Call(C_vr_mvnorm, real(n, "n"), mean, scale, !is.null(factor))
}

#' Variates from a mixture of multivariate normals
#'
#' Each row picks component \code{k} with probability \code{prob[k]} (one
#' uniform), then draws a multivariate normal with mean \code{mean[k, ]} and
#' covariance \code{sigma[[k]]} (\code{simul_mixture_mult_normal}, one call
#' per row).
#'
#' @param n the number of vectors (rows): a whole number, 0 or more.
#' @param prob the K component probabilities: finite, not negative, adding up
#'   to 1 within \code{1.5e-8}.
#' @param mean a K by d matrix, row \code{k} the mean of component \code{k}
#'   (or a list of K mean vectors).
#' @param sigma a list of K covariance matrices, d by d.
#' @param factor a list of K lower factors in place of \code{sigma}, as in
#'   \code{\link{vrmvnorm}}.
#' @return An \code{n} by \code{d} double matrix, one draw per row.
#' @template stream
#' @examples
#' vrseed(1)
#' x <- vrmvnormmix(500, prob = c(0.5, 0.5), mean = rbind(c(0, 0), c(4, 4)),
#'                  sigma = list(diag(2), matrix(c(1, 0.8, 0.8, 1), 2)))
#' plot(x)
#' @export
vrmvnormmix <- function(n, prob, mean, sigma = NULL, factor = NULL) {
  scales <- scale_list(sigma, factor, "sigma")
  if (is.list(mean)) mean <- do.call(rbind, mean)
  .Call(C_vr_mvnormmix, real(n, "n"), real(prob, "prob"), real_matrix(mean, "mean"),
        scales, !is.null(factor))
}

#' Random directions
#'
#' Unit vectors uniform on the sphere in \code{d} dimensions: \code{d}
#' normals divided by their Euclidean norm (\code{simul_uniform_direction},
#' one call per row).
#'
#' On glibc's \code{rand()} the lag structure shows from \code{d} of about
#' 30 (the variance of a sum of half the squares is 1.1\% low at 30).
#'
#' @param n the number of directions (rows): a whole number, 0 or more.
#' @param d the dimension: a whole number, at least 1.
#' @return An \code{n} by \code{d} double matrix of unit rows.
#' @template stream
#' @examples
#' vrseed(1)
#' x <- vrdirection(3, 4)
#' rowSums(x^2)
#' @export
vrdirection <- function(n, d) {
  .Call(C_vr_direction, real(n, "n"), real(d, "d"))
}
