#' @description \code{d} normals divided by their Euclidean norm.
#'
#' On glibc's \code{rand()} the lag structure shows from \code{d} of about
#' 30 (the variance of a sum of half the squares is 1.1\% low at 30).
#' @return An \code{n} by \code{d} double matrix of unit rows.
#' @examples
#' vrseed(1)
#' x <- vrdirection(3, 4)
#' rowSums(x^2)
