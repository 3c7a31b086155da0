#' @description The lower factor \code{C} of the Wishart matrix
#' \code{W = C \%*\% t(C)} that \code{\link{vrwishart}} would give from the
#' same state, \code{T B} for the lower factor \code{T} of \code{Sigma} and
#' Bartlett's factor \code{B}.
#' @inheritParams vrwishart
#' @return A \code{d} by \code{d} by \code{n} double array of lower
#'   triangular matrices.
#' @examples
#' vrseed(1)
#' vrwishartfactor(1, df = 5, Sigma = matrix(c(2, 1, 1, 3), 2))[, , 1]
