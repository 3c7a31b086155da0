#' @description Every subset equally likely, by Vitter's method A
#' (\code{size} uniforms), in increasing order. \code{\link{vrsample}} gives
#' a sample in random order, as \code{\link{sample.int}(n, size)} gives it
#' from R's stream, and \code{\link{vrreservoir}} in reservoir order.
#' @param n the population size: a whole number in \code{0 .. 2^31 - 1}.
#' @param size the sample size: a whole number, at most \code{n}.
#' @return An integer vector of length \code{size}, in increasing order.
#' @examples
#' vrseed(1)
#' vrosample(100, 5)
