#' @description A scan of running sums with one uniform.
#' @param prob the K probabilities: finite, not negative, adding up to 1
#'   within \code{1.5e-8}.
#' @return An integer vector of length \code{n}, categories counted from 1.
#' @examples
#' vrseed(1)
#' table(vrdiscrete(1000, c(0.2, 0.5, 0.3)))
