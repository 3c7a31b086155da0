#' Seed a stream
#'
#' Starts the default stream (or \code{stream}) afresh: from a seed, as the C
#' library's \code{setseedrng} seeds it, or from entropy, as a derived stream.
#'
#' \code{vrseed(seed)} gives the stream exactly what a fresh C program gets
#' after \code{setseedrng(seed)}: the generator's state for that seed and an
#' empty normal pair cache, whatever the stream held before. (The library's
#' normal generator makes normals in pairs and holds the second for the next
#' request; \code{setseedrng} keeps a held normal, and \code{keep_normal =
#' TRUE} does as it does, calling \code{setseedrng} in the stream.)
#'
#' \code{vrseed(NULL)}, or \code{vrseed()}, starts the stream from 128 bits
#' of the operating system's entropy, and returns them: \code{vrseed(entropy
#' = e)} starts the same stream again. A session that never seeds starts
#' so, at load, as R's own generator starts from the time and the process;
#' \code{\link{vrorigin}()} tells the entropy it drew.
#'
#' The C library in use (glibc) seeds \code{srand(0)} as \code{srand(1)}:
#' seeds 0 and 1 give the same stream.
#'
#' @section Forked processes:
#' A child made by \code{fork()} (\code{parallel::mclapply},
#' \code{mcparallel}) inherits its parent's default stream. So that it does
#' not draw a copy of its parent's numbers, a child that draws from its
#' default stream before seeding it draws from a stream derived from its
#' parent's: the root is the parent's state at the fork (its 512 bytes as
#' 128 words), the key the fork's number among the parent's forks since its
#' default stream was last seeded or restored, from 0, and \code{vrorigin()}
#' in the child says so. \code{vrseed(1); mclapply(1:4, f, mc.cores = 4)}
#' gives four streams of their own, the same four again after
#' \code{vrseed(1)} with the same \code{mc.cores}, whatever
#' \code{mc.set.seed} says. Which task runs in which child depends on the
#' scheduling (\code{mc.cores}, \code{mc.preschedule}); for results that do
#' not, give each task its own stream (\code{\link{vrstreams}}). Streams
#' given as \code{stream} are not changed: a child draws from its copy.
#'
#' @param seed a whole number in \code{-2^31 .. 2^32 - 1}; its 32 bits seed
#'   \code{rand()} (so \code{2^32 - 1} and \code{-1} are one seed). \code{NULL}:
#'   the stream starts from \code{entropy}.
#' @param entropy the root of a derived stream: whole numbers, each taken by
#'   its 32 bits as a word (\code{\link{vrstreams}}). \code{NULL} with no
#'   seed: fresh entropy from the operating system.
#' @param keep_normal keep a normal held from before, as \code{setseedrng}
#'   does.
#' @param stream the stream to seed: one of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return The seed, or the entropy words, invisibly: what starts the stream
#'   again.
#' @template stream
#' @examples
#' vrseed(42)
#' a <- vrnorm(3)
#' vrseed(42)
#' identical(vrnorm(3), a)   # TRUE: the same stream, the held normal forgotten
#'
#' e <- vrseed(NULL)         # from the operating system's entropy
#' b <- vrunif(2)
#' vrseed(entropy = e)
#' identical(vrunif(2), b)   # TRUE
#'
#' vrseed(42)
#' a <- vrnorm(1)            # draws a pair, holds the second
#' vrseed(42, keep_normal = TRUE)
#' vrnorm(1)                 # the held normal, not a[1]
#' @export
vrseed <- function(seed = NULL, entropy = NULL, keep_normal = FALSE, stream = NULL) {
  if (!is.null(seed) && !is.null(entropy)) stop("invalid 'entropy': cannot be given with seed")
  if (!is.null(seed)) {
    if (isTRUE(keep_normal)) {
      .Call(C_vr_setseedrng, stream, seed)
    } else {
      .Call(C_vr_restore, stream, .Call(C_vr_seeded, seed))
    }
    set_origin(stream, list(seed = seed))
    return(invisible(seed))
  }
  if (isTRUE(keep_normal)) stop("invalid 'keep_normal': applies to a seed only")
  if (is.null(entropy)) entropy <- .Call(C_vr_fresh_entropy)
  .Call(C_vr_restore, stream, .Call(C_vr_derived, entropy, NULL, NULL)[[1L]])
  set_origin(stream, list(entropy = entropy))
  invisible(entropy)
}
