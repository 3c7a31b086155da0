#' @details The parameters are recycled over the \code{n} draws as in
#'   \pkg{stats}: draw \code{i} takes entry \code{(i - 1) \%\% length + 1} of
#'   each. Every combination of entries the draws take is checked before
#'   anything is drawn, and a refusal names the entry (\code{shape[3]}).
