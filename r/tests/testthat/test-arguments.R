# Invalid parameters are R errors naming the argument, raised through the
# library's checking layer before anything is drawn, with nothing printed.

S2 <- matrix(c(4, 2, 2, 5), 2)

refusals <- list(
  list(quote(vrseed(0.5)), "invalid 'seed': must be a whole number"),
  list(quote(vrseed(2^32)), "invalid 'seed': must lie in -2147483648..4294967295"),
  list(quote(vrunif(-1)), "invalid 'n': must lie in 0.."),
  list(quote(vrunif(1.5)), "invalid 'n': must be a whole number"),
  list(quote(vrunif("a")), "invalid 'n': must be numeric"),
  list(quote(vrunif(2, 1, 0)), "invalid 'max': must not be below min"),
  list(quote(vrunif(2, -Inf)), "invalid 'min': must be finite"),
  list(quote(vrunif(2, 0, max = c(1, -1))), "invalid 'max[2]': must not be below min"),
  list(quote(vrunif(NULL)), "invalid 'n': must be numeric"),
  list(quote(vrdunif(2, 1, 2.5)), "invalid 'max': must be a whole number"),
  list(quote(vrdunif(2, 1, 2^31)), "invalid 'max': must lie in"),
  list(quote(vrnorm(2, sd = -1)), "invalid 'sd': must be finite and not negative"),
  list(quote(vrnorm(2, sd = -0)), "invalid 'sd': must be finite and not negative"),
  list(quote(vrnorm(2, mean = c(0, NA))), "invalid 'mean[2]': must be finite"),
  list(quote(vrnorm(2, mean = numeric(0))), "invalid 'mean': needs at least one value"),
  list(quote(vrtnorm(2, sd = 0)), "invalid 'sd': must be finite and greater than 0"),
  list(quote(vrtnorm(2, lower = 1, upper = 0)), "invalid 'upper': must not be below lower"),
  list(quote(vrtnorm(2, lower = Inf, upper = Inf)), "invalid 'upper': must not equal lower at infinity"),
  list(quote(vrnormmix(2, c(0.5, 0.4), c(0, 1), c(1, 1))), "invalid 'prob': must add up to 1"),
  list(quote(vrnormmix(2, c(0.5, 0.5), 0, c(1, 1))), "invalid 'mean': needs one mean per probability"),
  list(quote(vrgamma(2, -1)), "invalid 'shape': must be finite and not negative"),
  list(quote(vrgamma(2, 1, rate = 0)), "invalid 'rate': must be greater than 0"),
  list(quote(vrgamma(2, 1, scale = -1)), "invalid 'scale': must be finite and not negative"),
  list(quote(vrgamma(2, 1, rate = 2, scale = 2)), "invalid 'scale': cannot be given with rate"),
  list(quote(vrinvgamma(2, 1, scale = 0)), "invalid 'scale': must be finite and greater than 0"),
  list(quote(vrbeta(2, 1, NaN)), "invalid 'shape2': must be finite and greater than 0"),
  list(quote(vrbeta(2, NULL, 1)), "invalid 'shape1': must not be NULL"),
  list(quote(vrgbeta(2, 1, 1, min = 1, max = 0)), "invalid 'max': must not be below min"),
  list(quote(vrchisq(2, 2.5)), "invalid 'df': must be a whole number"),
  list(quote(vrchisq(2, 0)), "invalid 'df': must lie in 1..2147483647"),
  list(quote(vrexp(2, 0)), "invalid 'rate': must be greater than 0"),
  list(quote(vrcauchy(2, scale = -1)), "invalid 'scale': must be finite and not negative"),
  list(quote(vrcauchy(2, scale = -0)), "invalid 'scale': must be finite and not negative"),
  list(quote(vrdiscrete(2, c(0.5, -0.5, 1))), "invalid 'prob': must hold finite, non-negative entries"),
  list(quote(vrbinom(2, 10.5, 0.5)), "invalid 'size': must be a whole number"),
  list(quote(vrbinom(2, 10, c(0.5, 1.5))), "invalid 'prob[2]': must lie in [0, 1]"),
  list(quote(vrpois(2, -1)), "invalid 'lambda': must be finite and not negative"),
  list(quote(vrpois(2, 2^31)), "invalid 'lambda': must not exceed 2^30"),
  list(quote(vrperm(-1)), "invalid 'n': must lie in 0..2147483647"),
  list(quote(vrosample(5, 6)), "invalid 'size': must not exceed n"),
  list(quote(vrsample(5, 6)), "invalid 'size': must not exceed n"),
  list(quote(vrlhs(2, -1)), "invalid 'd': must lie in 0..2147483647"),
  list(quote(vrmvnorm(2)), "invalid 'mean': is needed when no mean or covariance is given"),
  list(quote(vrmvnorm(NULL, sigma = S2)), "invalid 'n': must be numeric"),
  list(quote(vrmvnorm(2, sigma = S2, factor = S2)), "invalid 'factor': cannot be given with sigma"),
  list(quote(vrmvnorm(2, sigma = matrix(0, 2, 3))), "invalid 'sigma': must be a square matrix"),
  list(quote(vrmvnorm(2, sigma = matrix(0, 0, 0))), "invalid 'sigma': must have at least one row"),
  list(quote(vrmvnorm(2, sigma = matrix(c(1, 2, 2, 1), 2))), "invalid 'sigma': must be positive semi-definite"),
  list(quote(vrmvnorm(2, sigma = matrix(c(1, 0.5, 0, 1), 2))), "invalid 'sigma': must be symmetric"),
  list(quote(vrmvnorm(2, mean = 1:3, sigma = S2)), "invalid 'sigma': must have as many rows as the dimension 3"),
  list(quote(vrmvnorm(2, factor = diag(c(1, 0)))), "invalid 'factor': must have a non-zero diagonal"),
  list(quote(vrmvnormmix(2, 1, rbind(c(0, 0)), sigma = list(S2, S2))),
       "invalid 'sigma': needs K * d * d values, one matrix per component"),
  list(quote(vrmvnormmix(2, c(0.5, 0.5), rbind(c(0, 0), c(1, 1)), sigma = list(S2, diag(3)))),
       "invalid 'sigma[[2]]': needs as many rows as sigma[[1]]"),
  list(quote(vrmvnormmix(2, c(0.5, 0.5), rbind(c(0, 0)), sigma = list(S2, S2))),
       "invalid 'mean': needs one row per probability"),
  list(quote(vrmvnormmix(2, 1, rbind(c(0, 0)), factor = list("a"))),
       "invalid 'factor[[1]]': must be a numeric matrix"),
  list(quote(vrdirection(2, 0)), "invalid 'd': must lie in 1..2147483647"),
  list(quote(vrwishart(2, 2.5, S2)), "invalid 'df': must be a whole number (the generator draws Wishart(floor(nu)))"),
  list(quote(vrwishart(2, 1, diag(3))), "invalid 'df': must be at least 2 (the dimension less 1) for the Wishart law"),
  list(quote(vrwishartfactor(2, Inf, S2)), "invalid 'df': must be a whole number"),
  list(quote(vrinvwishart(2, 2, diag(3))), "invalid 'df': must be at least the dimension 3"),
  list(quote(vrinvwishart(2, 3, matrix(c(1, 2, 2, 4), 2))), "invalid 'Sigma': must be positive definite"),
  list(quote(vrwishart(2, 3, matrix(c(1, 2, 2, 4), 2))), "invalid 'Sigma': must be positive definite"),
  list(quote(vrmvnorm(2, sigma = matrix(c(1, 2, 2, 1) * 1e300, 2))), "invalid 'sigma': must be positive semi-definite"),
  list(quote(vrinvwishart(2, 3)), "invalid 'Sigma': is needed when no scale is given"),
  list(quote(vrperm(c(10, 20, 30))), "invalid 'n': must be a single number"),
  list(quote(vrsample(10, c(3, 5))), "invalid 'size': must be a single number"),
  list(quote(vrsample(c(10, 20), 2)), "invalid 'n': must be a single number"),
  list(quote(vrsample(5, 6)), "invalid 'size': must not exceed n"),
  list(quote(vrmvnorm(2, mean = 1, mu = 1)), "invalid 'mu': cannot be given with mean"),
  list(quote(vrmvnorm(2, sigma = S2, Sigma = S2)), "invalid 'Sigma': cannot be given with sigma"),
  list(quote(vrmvnorm(2, Sigma = matrix(c(1, 0.5, 0, 1), 2))), "invalid 'Sigma': must be symmetric"),
  list(quote(vrnbinom(2, 3)), "invalid 'prob': must be given, or mu in its place"),
  list(quote(vrnbinom(2, 3, 0.5, 1)), "invalid 'mu': cannot be given with prob"),
  list(quote(vrnbinom(2, 3, 0)), "invalid 'prob': must lie in (0, 1]"),
  list(quote(vrnbinom(2, 3, mu = -1)), "invalid 'mu': must be finite and not negative"),
  list(quote(vrgeom(2, 0)), "invalid 'prob': must lie in (0, 1]"),
  list(quote(vrhyper(2, 3, 4, 8)), "invalid 'k': must not exceed m + n"),
  list(quote(vrhyper(-1, 3, 4, 2)), "invalid 'nn': must lie in 0.."),
  list(quote(vrhyper(2, 3, c(4, 0), 4)), "invalid 'k': must not exceed m + n"),
  list(quote(vrmultinom(2, 5, c(0.5, 0.6))), "invalid 'prob': must add up to 1"),
  list(quote(vrmultinom(2, -1, 1)), "invalid 'size': must lie in 0..2147483647"),
  list(quote(vrweibull(2, 1, scale = 0)), "invalid 'scale': must be finite and greater than 0"),
  list(quote(vrt(2, 0)), "invalid 'df': must be finite and greater than 0"),
  list(quote(vrf(2, 1, -1)), "invalid 'df2': must be finite and greater than 0"),
  list(quote(vrlnorm(2, sdlog = -1)), "invalid 'sdlog': must be finite and not negative"),
  list(quote(vrlogis(2, scale = -0)), "invalid 'scale': must be finite and not negative")
)

test_that("invalid parameters are errors naming them, raised before any draw", {
  for (refusal in refusals) {
    vrseed(3)
    printed <- capture.output(
      expect_error(eval(refusal[[1]]), refusal[[2]], fixed = TRUE, label = deparse(refusal[[1]]))
    )
    expect_identical(printed, character(0))
    after <- vrunif(2)
    vrseed(3)
    expect_identical(after, vrunif(2), label = paste("stream after", deparse(refusal[[1]])))
  }
})

# What the rules shared with the tool and the Python package allow: each
# call against what it gives, and the uniforms it draws.
degenerate <- list(
  list(quote(vrnorm(2, mean = 3, sd = 0)), c(3, 3), 2),
  list(quote(vrcauchy(2, location = -1, scale = 0)), c(-1, -1), 2),
  list(quote(vrgamma(3, shape = 0)), c(0, 0, 0), 0),
  list(quote(vrgamma(2, shape = 2, rate = Inf)), c(0, 0), NA),
  list(quote(vrgamma(2, shape = 2, scale = 0)), c(0, 0), NA),
  list(quote(vrexp(2, rate = Inf)), c(0, 0), 2)
)

test_that("scales of 0, infinite rates and a shape of 0 give their point masses", {
  for (case in degenerate) {
    vrseed(3)
    expect_identical(eval(case[[1]]), case[[2]], label = deparse(case[[1]]))
    if (is.na(case[[3]])) next
    after <- vrunif(1)
    vrseed(3)
    if (case[[3]] > 0) vrunif(case[[3]])
    expect_identical(after, vrunif(1), label = paste("draws of", deparse(case[[1]])))
  }
})

test_that("a covariance keeps each variable's variance whatever its units", {
  vrseed(4)
  x <- vrmvnorm(2000, sigma = diag(c(1e-20, 1)))
  expect_equal(sd(x[, 1]) / 1e-10, 1, tolerance = 0.1)
})

test_that("the error names the call the user made", {
  err <- tryCatch(vrgamma(3, -1), error = identity)
  expect_identical(conditionCall(err), quote(vrgamma(3, -1)))
  err <- tryCatch(vrnorm("a"), error = identity)
  expect_identical(conditionCall(err), quote(vrnorm("a")))
})

test_that("a mixture's means may be a list of rows, and one scale stands alone", {
  same <- function(a, b) {
    vrseed(6)
    x <- eval(a)
    vrseed(6)
    expect_identical(eval(b), x, label = deparse(a))
  }
  same(quote(vrmvnormmix(4, c(0.4, 0.6), list(c(0, 0), c(5, 5)), sigma = list(S2, diag(2)))),
       quote(vrmvnormmix(4, c(0.4, 0.6), rbind(c(0, 0), c(5, 5)), sigma = list(S2, diag(2)))))
  same(quote(vrmvnormmix(4, 1, c(1, 2), sigma = S2)), quote(vrmvnormmix(4, 1, rbind(c(1, 2)), sigma = list(S2))))
})

test_that("R's conventions for n and empty results hold", {
  vrseed(1)
  a <- vrnorm(3)
  vrseed(1)
  expect_identical(vrnorm(c(9, 9, 9)), a)
  expect_identical(dim(vrmvnorm(c(9, 9, 9), sigma = S2)), c(3L, 2L))
  expect_identical(vrnorm(0), numeric(0))
  expect_identical(vrnorm(0, sd = -1), numeric(0))  # only the entries drawn are checked
  expect_length(vrnorm(1, mean = c(0, NA)), 1)
  expect_identical(vrbinom(0, 1, 0.5), integer(0))
  expect_identical(vrperm(0), integer(0))
  expect_identical(vrsample(5, 0), integer(0))
  expect_identical(dim(vrlhs(0, 3)), c(0L, 3L))
  expect_identical(dim(vrlhs(3, 0)), c(3L, 0L))
  expect_identical(vrosample(0, 0), integer(0))
  expect_identical(dim(vrmvnorm(0, sigma = S2)), c(0L, 2L))
  expect_identical(dim(vrwishart(0, 2, S2)), c(2L, 2L, 0L))
})
