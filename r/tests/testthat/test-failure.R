# A draw the library cannot answer is an R error, and its error line never
# reaches the output.

# A factor whose scale is singular in double precision: the Wishart
# matrices drawn from it cannot be inverted and factored.
nearly_singular <- "matrix(c(1, 1, 0, 1e-16), 2)"

test_that("an inverse Wishart the library cannot factor is an R error, with nothing printed", {
  output <- rscript(c(
    "vrseed(1)",
    sprintf("r <- tryCatch(vrinvwishart(1000, 3, factor = %s), error = conditionMessage)", nearly_singular),
    "cat(r, '\\n')",
    "cat('next', length(vrinvwishart(2, 3, diag(2))), '\\n')"
  ))
  expect_false(any(grepl("ERROR at file", output, fixed = TRUE)), label = paste(output, collapse = "\n"))
  expect_true(any(grepl("could not be inverted and factored in double precision", output, fixed = TRUE)))
  expect_true("next 8 " %in% output)
})

test_that("the error stops the call", {
  vrseed(1)
  expect_error(vrinvwishart(1000, 3, factor = eval(parse(text = nearly_singular))),
               "a Wishart matrix drawn could not be inverted", fixed = TRUE)
  expect_equal(dim(vrinvwishart(2, 3, diag(2))), c(2L, 2L, 2L))
})
