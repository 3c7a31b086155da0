#' @description Every subset equally likely, by algorithm R
#' (\code{n - size} uniforms). In reservoir order the indices are not a
#' random arrangement: with \code{size == n} they are \code{1:n}.
#' \code{\link{vrosample}} gives them in increasing order.
#' @inheritParams vrosample
#' @return An integer vector of length \code{size}.
#' @examples
#' vrseed(1)
#' vrsample(100, 5)
