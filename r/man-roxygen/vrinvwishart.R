#' @title Inverse Wishart matrices with \code{df} and \code{Sigma}
#' @description The inverse \code{W^-1} of the Wishart matrix that
#' \code{\link{vrwishart}} would give from the same state: an inverse
#' Wishart matrix with \code{df} degrees of freedom and scale
#' \code{solve(Sigma)}, mean \code{solve(Sigma) / (df - d - 1)}. For an
#' inverse Wishart with scale \code{Psi}, pass \code{Sigma = solve(Psi)}.
#'
#' A matrix drawn that cannot be inverted and factored in double precision
#' (a nearly singular \code{Sigma}) is an error, and the variates drawn for
#' it are spent.
#' @inheritParams vrwishart
#' @return A \code{d} by \code{d} by \code{n} double array of symmetric
#'   matrices.
#' @examples
#' vrseed(1)
#' vrinvwishart(1, df = 5, Sigma = matrix(c(2, 1, 1, 3), 2))[, , 1]
