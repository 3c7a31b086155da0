#' @description \code{min + floor(w * u)} for the width
#' \code{w = max - min + 1} and one uniform \code{u}.
#'
#' The uniform takes \code{2^31 - 1} values, so wide ranges are not served
#' exactly: each value's probability is off by up to \code{w / 2^31}
#' relative, measurable from widths of about \code{10^7}; at a width of
#' \code{3 * 2^29} multiples of 3 come twice as often as other values, and
#' over the whole int range only even values occur.
#' @param min,max whole numbers in the C int range, \code{max >= min}.
#' @examples
#' vrseed(1)
#' vrdunif(10, 1, 6)   # ten dice
