#' Seed the variates stream
#'
#' Seeds the C library's \code{rand()}, from which every function of this
#' package draws, through the library's \code{setseedrng}.
#'
#' The library's normal generator (Marsaglia's polar method) makes normals in
#' pairs and holds the second of a pair for the next request, and
#' \code{setseedrng} keeps that held normal. Like \code{\link{set.seed}},
#' which forgets R's own held normal, \code{vrseed} forgets it, so that the
#' same seed always gives the same stream: what a fresh C program gets after
#' \code{setseedrng(seed)}. \code{keep_normal = TRUE} calls
#' \code{setseedrng} alone, as C code does.
#'
#' The C library in use (glibc) seeds \code{srand(0)} as \code{srand(1)}:
#' seeds 0 and 1 give the same stream.
#'
#' @param seed a whole number in \code{-2^31 .. 2^32 - 1}; its 32 bits seed
#'   \code{rand()} (so \code{2^32 - 1} and \code{-1} are one seed).
#' @param keep_normal keep a normal held from before, as \code{setseedrng}
#'   does.
#' @return \code{NULL}, invisibly.
#' @template stream
#' @examples
#' vrseed(42)
#' a <- vrnorm(3)
#' vrseed(42)
#' identical(vrnorm(3), a)   # TRUE: vrseed forgets the held normal
#'
#' vrseed(42)
#' a <- vrnorm(1)            # draws a pair, holds the second
#' vrseed(42, keep_normal = TRUE)
#' vrnorm(1)                 # the held normal, not a[1]
#' @export
vrseed <- function(seed, keep_normal = FALSE) {
  invisible(.Call(C_vr_seed, seed, isTRUE(keep_normal)))
}
