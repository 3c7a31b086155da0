#' @description Uniform over all \code{n!} permutations, by forward
#' Fisher-Yates shuffling (\code{n - 1} uniforms). \code{x[vrperm(length(x))]}
#' shuffles \code{x}; a vector \code{n} is refused, where
#' \code{\link{sample}} would permute it.
#' @return An integer vector, a permutation of \code{seq_len(n)}.
#' @examples
#' vrseed(1)
#' vrperm(10)
