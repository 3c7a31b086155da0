# Long calls: one draw estimated above the limit is refused before anything
# is drawn, and a run of draws stops for an interrupt whatever one costs.

test_that("a draw estimated above ten minutes is refused at once, naming the parameter", {
  refusals <- list(
    list(quote(vrwishart(1, 2147483646, diag(100))), "invalid 'df': asks for 2.1e+11 normal variates per draw"),
    list(quote(vrinvwishart(0, 2147483646, diag(100))), "invalid 'df': asks for 2.1e+11"),
    list(quote(vrlhs(1e6, 1e5)), "invalid 'n': asks for 1e+11")
  )
  for (refusal in refusals) {
    vrseed(3)
    started <- Sys.time()
    expect_error(eval(refusal[[1]]), refusal[[2]], fixed = TRUE, label = deparse(refusal[[1]]))
    expect_lt(as.numeric(difftime(Sys.time(), started, units = "secs")), 5)
    after <- vrunif(2)
    vrseed(3)
    expect_identical(after, vrunif(2), label = paste("stream after", deparse(refusal[[1]])))
  }
})

test_that("options(variates.long_call_limit) sets the limit", {
  old <- options(variates.long_call_limit = 1)
  on.exit(options(old))
  expect_error(vrchisq(1, 1e8), "invalid 'df': asks for 1e+08 normal variates per draw", fixed = TRUE)
  expect_error(vrchisq(3, c(1, 3, 1e8)), "invalid 'df[3]': asks for 1e+08", fixed = TRUE)
  expect_error(vrperm(1e8), "invalid 'n': asks for 1e+08", fixed = TRUE)
  expect_length(vrchisq(1, 1e6), 1)
  options(variates.long_call_limit = Inf)
  expect_error(vrwishart(0, 2147483646, diag(100)), NA)
  for (limit in list(0, -1, NaN, "a", c(1, 2)))
    expect_error({ options(variates.long_call_limit = limit); vrchisq(1, 3) },
                 "invalid 'options(variates.long_call_limit)'", fixed = TRUE)
})

test_that("an interrupt stops a run of long draws at once, and the stream goes on", {
  skip_if_not(.Platform$OS.type == "unix")
  # 3000 draws of a million normals each: over a minute of work, unless
  # the interrupt is heard between two draws.
  seconds <- seconds_to_answer_interrupt(c(
    'cat("started\\n")',
    'r <- tryCatch(vrchisq(3000, 1e6), interrupt = function(e) "interrupted")',
    'cat(r, "\\n")',
    'vrseed(1); cat(length(vrwishart(2, 3, diag(2))), "\\n")',
    'cat("finished\\n")'
  ))
  expect_lt(seconds, 20)
})
