# golden.txt holds what C code gets from the library for the calls the
# exactness tests make; tools/golden.c writes it (see there how). The CI
# stage writes it afresh with the library and BLAS this R uses and names it
# in VARIATES_GOLDEN; then the values that CBLAS and LAPACK compute must
# agree to the bit too.
golden_file <- Sys.getenv("VARIATES_GOLDEN")
fresh_golden <- nzchar(golden_file)
golden <- local({
  path <- if (fresh_golden) golden_file else test_path("golden.txt")
  fields <- strsplit(readLines(path), " ", fixed = TRUE)
  cases <- lapply(fields, function(f) list(seed = as.numeric(f[2]), values = as.numeric(f[-(1:2)])))
  stats::setNames(cases, vapply(fields, `[`, "", 1L))
})

# The C functions write matrices row-major; results of several draws are
# rows (n x d) or slices (d x d x n).
storage_order <- function(x) {
  switch(length(dim(x)) + 1L, x, x, as.vector(t(x)), as.vector(aperm(x, c(2L, 1L, 3L))))
}

# Runs draw() after vrseed twice, once with a normal held from before and
# once without: vrseed forgets a held normal, so both give what a fresh C
# program gets. The first `from_blas` values come from CBLAS and LAPACK:
# against the committed file, made with another BLAS build or CPU kernel
# perhaps, they need only agree to rounding.
expect_golden <- function(case, draw, type = "double", from_blas = 0L) {
  expected <- golden[[case]]
  expect_false(is.null(expected), label = case)
  for (held in c(TRUE, FALSE)) {
    vrseed(1)
    vrnorm(if (held) 1 else 2)
    vrseed(expected$seed)
    result <- draw()
    expect_type(result, type)
    values <- as.double(storage_order(result))
    expect_length(values, length(expected$values))
    exact <- seq_along(values) > if (fresh_golden) 0L else from_blas
    expect_equal(values[!exact], expected$values[!exact], tolerance = 1e-10, label = case)
    expect_identical(values[exact], expected$values[exact], label = case)
  }
}
