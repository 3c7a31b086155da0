#' @description Every subset equally likely, by algorithm R (\code{n - size}
#' uniforms), in the library's reservoir order: slot \code{k} holds whichever
#' index last won it, so the order is not a random arrangement (with
#' \code{size == n} the indices are \code{1:n}, and \code{1} can only come
#' first). This is \code{simul_indices_sample_no_replacement} as C code gets
#' it; \code{\link{vrsample}} shuffles it into the random order
#' \code{sample.int} gives, and \code{\link{vrosample}} gives a sample in
#' increasing order.
#' @inheritParams vrosample
#' @return An integer vector of length \code{size}.
#' @examples
#' vrseed(1)
#' vrreservoir(100, 5)
