#' @description Rows \code{mean + T z} for \code{d} normals \code{z} and the
#' lower factor \code{T} of the covariance (\code{T \%*\% t(T) == sigma});
#' without \code{mean}, \code{simul_mult_normal_zero_mean}.
#'
#' A covariance \code{sigma} is factored by the Cholesky factorisation of
#' the library's C++ layer, whose tests are relative to each variable's own
#' scale: a variable keeps its variance whatever its units, and a singular
#' positive semi-definite \code{sigma} gives zero columns, as NumPy takes
#' it. The factor depends on rounding, so for exact agreement with C code
#' that calls the library with a factor, give that factor as \code{factor}.
#' @param sigma a symmetric positive semi-definite \code{d} by \code{d}
#'   covariance matrix. Without \code{sigma} and \code{factor}, the identity
#'   of \code{length(mean)}.
#' @param factor a lower factor \code{T} in place of \code{sigma}: a \code{d}
#'   by \code{d} matrix, finite with a non-zero diagonal in its lower
#'   triangle; the upper triangle is not read.
#' @param mu,Sigma \code{mean} and \code{sigma} by the names
#'   \code{MASS::mvrnorm} gives them (one of each pair).
#' @return An \code{n} by \code{d} double matrix, one draw per row, its
#'   columns named by \code{names(mean)}, or else by the names of
#'   \code{sigma} or \code{factor}, as \code{MASS::mvrnorm} names them.
#' @examples
#' vrseed(1)
#' sigma <- matrix(c(4, 2, 2, 5), 2)
#' x <- vrmvnorm(1000, mean = c(1, -1), sigma = sigma)
#' colMeans(x); var(x)
#' vrmvnorm(2, factor = t(chol(sigma)))
#' vrmvnorm(2, mu = c(x = 0, y = 1), Sigma = sigma)   # MASS's names
