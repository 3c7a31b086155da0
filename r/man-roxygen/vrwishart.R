#' @title Wishart matrices with \code{df} and \code{Sigma}
#' @description \code{W = C \%*\% t(C)} with \code{df} degrees of freedom
#' and scale \code{Sigma}, as \code{\link{rWishart}} draws them from R's
#' stream: \code{C = T B} for the lower factor \code{T} of \code{Sigma} and
#' Bartlett's factor \code{B}. \code{\link{vrwishartfactor}} gives \code{C}
#' itself and \code{\link{vrinvwishart}} the inverse of \code{W}.
#'
#' The generator draws the Wishart law of \code{floor(df)} degrees of
#' freedom, and below \code{d - 1} degrees no Wishart law at all, so
#' \code{df} must be a whole number of at least \code{d - 1} (\code{d - 1}
#' gives the singular Wishart law of rank \code{d - 1}), and at least
#' \code{d} for the inverse, which needs an invertible matrix. On glibc's
#' \code{rand()} its lag structure shows from \code{df} of about 30 (the
#' variance of \code{W[1, 1]} is 0.8\% high).
#' @param df degrees of freedom: a whole number, at least \code{d - 1}
#'   (\code{d} for \code{vrinvwishart}).
#' @param Sigma the \code{d} by \code{d} scale matrix: symmetric positive
#'   definite, factored as \code{\link{vrmvnorm}} factors a covariance.
#' @param factor its lower factor \code{T} (\code{T \%*\% t(T) == Sigma}) in
#'   place of \code{Sigma}, as the C functions take it: finite, with a
#'   non-zero diagonal; its upper triangle is not read.
#' @return A \code{d} by \code{d} by \code{n} double array of symmetric
#'   matrices.
#' @examples
#' vrseed(1)
#' Sigma <- matrix(c(2, 1, 1, 3), 2)
#' W <- vrwishart(2000, df = 5, Sigma = Sigma)
#' apply(W, 1:2, mean) / 5          # about Sigma
