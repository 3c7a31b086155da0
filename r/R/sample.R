#' Samples in random order
#'
#' \code{size} distinct indices of \code{1:n} in random order, every ordered
#' sample equally likely, as \code{\link{sample.int}(n, size)} gives them
#' from R's stream: the reservoir sample of \code{\link{vrreservoir}}
#' (\code{n - size} uniforms), then its \code{size} entries shuffled as
#' \code{\link{vrperm}} shuffles (\code{size - 1} uniforms), from the same
#' stream. So \code{vrsample(n)} is \code{vrperm(n)}, and \code{vrsample(n,
#' size)} is \code{x[vrperm(size)]} for \code{x <- vrreservoir(n, size)}:
#' C code gets it by \code{simul_indices_sample_no_replacement} followed by
#' \code{simul_permutation} of its output.
#'
#' Without replacement only: \code{vrdunif(size, 1, n)} draws with
#' replacement, and \code{vrdiscrete(size, prob)} with probabilities. A
#' vector \code{n} is refused, where \code{sample} would permute it:
#' \code{x[vrsample(length(x))]} shuffles \code{x}.
#'
#' @param n the population size: a whole number in \code{0 .. 2^31 - 1}.
#' @param size the sample size: a whole number, at most \code{n}.
#' @param stream the stream to draw from: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return An integer vector of length \code{size}.
#' @seealso \code{\link{vrosample}} in increasing order, \code{\link{vrreservoir}}
#'   in reservoir order.
#' @template stream
#' @examples
#' vrseed(1)
#' vrsample(100, 5)
#' vrsample(3)          # a permutation of 1:3
#' @export
vrsample <- function(n, size = n, stream = NULL) {
  call <- sys.call()
  tryCatch({
    x <- vrreservoir(n, size, stream = stream)
    x[vrperm(length(x), stream = stream)]
  }, error = function(e) stop(errorCondition(conditionMessage(e), call = call)))
}
