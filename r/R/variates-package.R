#' variates: the variates C library in R
#'
#' One R function for each generator family of the variates C library. The
#' names are R's own \code{r*} names behind a \code{v}, so that nothing in
#' \pkg{stats} or \pkg{base} is masked: \code{\link{vrnorm}},
#' \code{\link{vrgamma}}, \code{\link{vrbinom}} and so on; \code{\link{vrseed}}
#' seeds the stream, \code{\link{vrstream}} and \code{\link{vrstreams}} make
#' streams of one's own, and \code{\link{vrstate}} saves and restores them.
#'
#' @template stream
#' @keywords internal
#' @useDynLib variates, .registration = TRUE, .fixes = "C_"
"_PACKAGE"
