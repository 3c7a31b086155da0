# golden.txt holds what C code gets from the library for the calls the
# exactness tests make; tools/golden.c writes it (see there how).
golden <- local({
  fields <- strsplit(readLines(test_path("golden.txt")), " ", fixed = TRUE)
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
# program gets.
expect_golden <- function(case, draw, type = "double") {
  expected <- golden[[case]]
  expect_false(is.null(expected), label = case)
  for (held in c(TRUE, FALSE)) {
    vrseed(1)
    vrnorm(if (held) 1 else 2)
    vrseed(expected$seed)
    result <- draw()
    expect_type(result, type)
    expect_identical(as.double(storage_order(result)), expected$values, label = case)
  }
}
