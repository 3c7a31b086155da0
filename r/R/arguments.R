# Arguments reach the C routines as double vectors and double matrices. The
# parameter rules themselves are the library's checking layer, which the
# routines apply before drawing.

# The errors name the exported function's call, as the C routines' do.
argument_error <- function(name, rule, call) {
  stop(simpleError(sprintf("invalid '%s': %s", name, rule), call))
}

real <- function(x, name, call = sys.call(-1L)) {
  if (!is.numeric(x) && !is.logical(x)) argument_error(name, "must be numeric", call)
  as.double(x)
}

# n as in stats: a vector longer than one stands for its length.
draws <- function(n, call = sys.call(-1L)) {
  if (length(n) > 1L) as.double(length(n)) else real(n, "n", call)
}

real_matrix <- function(x, name, call = sys.call(-1L)) {
  if (!is.numeric(x) && !is.logical(x)) argument_error(name, "must be a numeric matrix", call)
  x <- as.matrix(x)
  storage.mode(x) <- "double"
  x
}

# The scale of the multivariate and Wishart functions: a covariance, or its
# lower factor T as the C functions take it.
scale_argument <- function(covariance, factor, name, call = sys.call(-1L)) {
  if (is.null(covariance) == is.null(factor))
    stop(simpleError(sprintf("give either '%s' or 'factor'", name), call))
  if (is.null(factor)) real_matrix(covariance, name, call) else real_matrix(factor, "factor", call)
}

# The K scales of a mixture, in a list.
scale_list <- function(covariances, factors, name, call = sys.call(-1L)) {
  if (is.null(covariances) == is.null(factors))
    stop(simpleError(sprintf("give either '%s' or 'factor'", name), call))
  if (!is.null(factors)) name <- "factor"
  scales <- if (is.null(factors)) covariances else factors
  if (!is.list(scales)) scales <- list(scales)
  lapply(seq_along(scales), function(k) real_matrix(scales[[k]], sprintf("%s[[%d]]", name, k), call))
}
