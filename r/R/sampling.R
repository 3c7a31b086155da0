#' Random permutation
#'
#' A permutation of \code{1:n}, uniform over all \code{n!}, by forward
#' Fisher-Yates shuffling (\code{simul_permutation}, \code{n - 1} uniforms).
#' \code{x[vrperm(length(x))]} shuffles \code{x}.
#'
#' @param n the number of elements: a whole number, 0 or more.
#' @return An integer vector, a permutation of \code{seq_len(n)}.
#' @template stream
#' @examples
#' vrseed(1)
#' vrperm(10)
#' @export
vrperm <- function(n) {
  .Call(C_vr_perm, real(n, "n"))
}

#' Samples of indices without replacement
#'
#' \code{size} distinct indices of \code{1:n}, every subset equally likely,
#' as \code{\link{sample.int}(n, size)} gives them from R's stream.
#' \code{vrosample} returns them in increasing order (Vitter's method A,
#' \code{simul_indices_ordered_sample_no_replacement}, \code{size}
#' uniforms); \code{vrsample} in reservoir order (algorithm R,
#' \code{simul_indices_sample_no_replacement}, \code{n - size} uniforms).
#' In reservoir order the indices are not a random arrangement: with
#' \code{size == n} they are \code{1:n}.
#'
#' @param n the population size: a whole number in \code{0 .. 2^31 - 1}.
#' @param size the sample size: a whole number, at most \code{n}.
#' @return An integer vector of length \code{size}.
#' @template stream
#' @examples
#' vrseed(1)
#' vrosample(100, 5)
#' vrsample(100, 5)
#' @export
vrosample <- function(n, size) {
  .Call(C_vr_osample, real(n, "n"), real(size, "size"))
}

#' @rdname vrosample
#' @export
vrsample <- function(n, size) {
  .Call(C_vr_sample, real(n, "n"), real(size, "size"))
}

#' Latin hypercube designs
#'
#' A random Latin hypercube design of \code{n} points in \code{d} dimensions:
#' in every column each of the \code{n} strata \code{((s - 1) / n, s / n]}
#' holds one point, at a uniform position within it. \code{vrlhs} draws one
#' dimension at a time, its permutation and then its coordinates
#' (\code{generate_LHS_design}); \code{vrlargelhs} draws all permutations
#' first and then the coordinates point by point
#' (\code{generate_large_LHS_design}): the same law and draw count, another
#' design from the same seed. One C call per design.
#'
#' @param n the number of points (rows): a whole number, 0 or more.
#' @param d the number of dimensions (columns): a whole number, 0 or more.
#' @return An \code{n} by \code{d} double matrix, row \code{k} point \code{k}.
#' @template stream
#' @examples
#' vrseed(1)
#' x <- vrlhs(10, 2)
#' plot(x, xlim = c(0, 1), ylim = c(0, 1)); abline(h = 0:10 / 10, v = 0:10 / 10, col = "grey")
#' apply(ceiling(10 * x), 2, sort)   # each column holds every stratum once
#' vrlargelhs(4, 3)
#' @export
vrlhs <- function(n, d) {
  .Call(C_vr_lhs, real(n, "n"), real(d, "d"))
}

#' @rdname vrlhs
#' @export
vrlargelhs <- function(n, d) {
  .Call(C_vr_largelhs, real(n, "n"), real(d, "d"))
}
