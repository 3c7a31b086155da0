#' @section The stream:
#' The values come from the variates C library, which draws every number from
#' the C library's \code{rand()}: they do not come from R's random number
#' generator, and \code{\link{set.seed}} and \code{\link{RNGkind}} do not touch
#' them. The package keeps its default stream apart, and each stream object
#' of \code{\link{vrstream}} too: a call makes its stream live in the
#' generator for its draws and takes it out after them, so that nothing else
#' in the process that calls \code{rand()} (\code{\link{tempfile}}, other
#' packages) moves it, nor it them. Each draw is one call of the library's C
#' function, made in storage order, so after \code{vrseed(s)} a sequence of
#' calls gives exactly what a C program gets from \code{setseedrng(s)} and
#' the same C calls. A forked child (\code{parallel::mclapply}) draws from a
#' default stream of its own, derived from its parent's
#' (\code{\link{vrseed}} has the details).
#'
#' Parameters are checked before anything is drawn; an invalid one is an
#' error naming it, as in \code{invalid 'shape': must be finite and not
#' negative}, and nothing is printed. A call can be interrupted between two
#' draws, after a few milliseconds of work at most; a single draw estimated
#' to take more than ten minutes is refused before anything is drawn, unless
#' \code{options(variates.long_call_limit = seconds)} sets another limit
#' (\code{Inf}: none).
