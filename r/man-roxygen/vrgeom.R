#' @description Failures before the first success, 0, 1, ..., as
#' \code{\link{rgeom}} counts them: \code{ceiling(log(u) / log1p(-prob)) - 1}
#' for one uniform \code{u}, at least 0; \code{prob = 1} gives 0 after its
#' uniform.
#'
#' For a small \code{prob} the counts pass R's integers (from about
#' \code{prob = 1e-9}; \code{prob = 1e-300} gives up to about 2e301), and
#' below about \code{1e-307} a count can be \code{Inf}: then, as
#' \code{rgeom} does, the whole result is a double vector.
#' @return An integer vector of length \code{n}, or a double vector when a
#'   count is \code{2^31 - 1} or more.
#' @seealso \code{\link{rgeom}}
#' @examples
#' vrseed(1)
#' vrgeom(5, prob = 0.2)
#' typeof(vrgeom(3, prob = 1e-12))   # "double": counts past R's integers
