#' Wishart and inverse Wishart matrices
#'
#' \code{vrwishart} draws Wishart matrices \code{W = C \%*\% t(C)} with \code{df}
#' degrees of freedom and scale \code{Sigma}, as \code{\link{rWishart}}
#' does from R's stream: \code{C = T B} for the lower factor \code{T} of
#' \code{Sigma} and Bartlett's factor \code{B} (\code{simul_wishart}).
#' \code{vrwishartfactor} returns the lower factor \code{C} itself
#' (\code{simul_chol_wishart}) and \code{vrinvwishart} the inverse
#' \code{W^-1} of the Wishart matrix that \code{vrwishart} would give from
#' the same state (\code{simul_invwishart}): an inverse Wishart matrix with
#' \code{df} degrees of freedom and scale \code{solve(Sigma)}, mean
#' \code{solve(Sigma) / (df - d - 1)}. For an inverse Wishart with scale
#' \code{Psi}, pass \code{Sigma = solve(Psi)}. One C call per matrix.
#'
#' The generator draws the Wishart law of \code{floor(df)} degrees of
#' freedom, and below \code{d - 1} degrees no Wishart law at all, so
#' \code{df} must be a whole number of at least \code{d - 1} (\code{d - 1}
#' gives the singular Wishart law of rank \code{d - 1}), and at least
#' \code{d} for the inverse, which needs an invertible matrix. On glibc's
#' \code{rand()} its lag structure shows from \code{df} of about 30 (the
#' variance of \code{W[1, 1]} is 0.8\% high).
#'
#' @param n the number of matrices: a whole number, 0 or more.
#' @param df degrees of freedom: a whole number, at least \code{d - 1}
#'   (\code{d} for \code{vrinvwishart}).
#' @param Sigma the \code{d} by \code{d} scale matrix: symmetric positive
#'   semi-definite (positive definite for \code{vrinvwishart}), factored by
#'   the library's checking layer.
#' @param factor its lower factor \code{T} (\code{T \%*\% t(T) == Sigma}) in place of
#'   \code{Sigma}, as the C functions take it: finite, with a non-zero
#'   diagonal; its upper triangle is not read.
#' @return A \code{d} by \code{d} by \code{n} double array: symmetric
#'   matrices, or for \code{vrwishartfactor} lower triangular ones.
#' @template stream
#' @examples
#' vrseed(1)
#' Sigma <- matrix(c(2, 1, 1, 3), 2)
#' W <- vrwishart(2000, df = 5, Sigma = Sigma)
#' apply(W, 1:2, mean) / 5          # about Sigma
#' C <- vrwishartfactor(1, df = 5, Sigma = Sigma)[, , 1]
#' M <- vrinvwishart(1, df = 5, Sigma = Sigma)[, , 1]
#' @export
vrwishart <- function(n, df, Sigma = NULL, factor = NULL) {
  .Call(C_vr_wishart, real(n, "n"), real(df, "df"), scale_argument(Sigma, factor, "Sigma"),
        !is.null(factor))
}

#' @rdname vrwishart
#' @export
vrwishartfactor <- function(n, df, Sigma = NULL, factor = NULL) {
  .Call(C_vr_wishartfactor, real(n, "n"), real(df, "df"), scale_argument(Sigma, factor, "Sigma"),
        !is.null(factor))
}

#' @rdname vrwishart
#' @export
vrinvwishart <- function(n, df, Sigma = NULL, factor = NULL) {
  .Call(C_vr_invwishart, real(n, "n"), real(df, "df"), scale_argument(Sigma, factor, "Sigma"),
        !is.null(factor))
}
