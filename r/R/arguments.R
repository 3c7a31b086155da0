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
# lower factor T (T T' = covariance) as the C functions take it.
scale_argument <- function(covariance, factor, name) {
  if (is.null(covariance) == is.null(factor))
    stop(simpleError(sprintf("give either '%s' or 'factor'", name), sys.call(-1L)))
  call <- sys.call(-1L)
  if (is.null(factor)) real_matrix(covariance, name, call) else real_matrix(factor, "factor", call)
}
