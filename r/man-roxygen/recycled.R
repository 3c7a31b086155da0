#' @param n number of observations. If \code{length(n) > 1}, the length is
#'   taken to be the number required.
#' @details The parameters are recycled over the \code{n} draws as in
#'   \pkg{stats}: draw \code{i} takes entry \code{(i - 1) \%\% length + 1} of
#'   each.
