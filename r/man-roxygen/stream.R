#' @section The stream:
#' The values come from the variates C library, which draws every number from
#' the C library's \code{rand()}: they do not come from R's random number
#' generator. \code{\link{set.seed}} and \code{\link{RNGkind}} do not touch
#' this stream, and \code{\link{vrseed}} does not touch R's. Each draw is
#' one call of the library's C function, made in storage order, so after
#' \code{vrseed(s)} a sequence of calls gives exactly what a C program gets
#' from \code{setseedrng(s)} and the same C calls.
#'
#' Parameters are checked before anything is drawn; an invalid one is an
#' error naming it, as in \code{invalid 'shape': must be finite and not
#' negative}, and nothing is printed. A call can be interrupted between two
#' draws, after a few milliseconds of work at most; a single draw estimated
#' to take more than ten minutes is refused before anything is drawn, unless
#' \code{options(variates.long_call_limit = seconds)} sets another limit
#' (\code{Inf}: none).
