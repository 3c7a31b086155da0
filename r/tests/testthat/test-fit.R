# Fixed-seed goodness of fit against R's own distribution functions. Each
# seed is fixed, so a test passes or fails the same way every run; the
# threshold 1e-4 would reject a correct law once in 10^4 seeds, while a
# wrong parameter mapping (rate for scale, a transposed factor, a shifted
# index) gives p-values far below it at these sample sizes. The sizes stay
# below those where glibc's rand() shows its lag structure (chi-squared from
# 30 degrees, Poisson means 30 to 708, dimensions from 30).

draws <- 20000
threshold <- 1e-4

expect_fits <- function(x, cdf, ...) {
  expect_gt(suppressWarnings(ks.test(x, cdf, ...))$p.value, threshold)
}

# Counts in the bins (-Inf, e1], (e1, e2], ..., (ek, Inf) against a discrete cdf.
expect_counts_fit <- function(x, cdf, edges) {
  observed <- tabulate(findInterval(x, edges, left.open = TRUE) + 1L, length(edges) + 1L)
  expected <- diff(c(0, cdf(edges), 1))
  expect_gt(chisq.test(observed, p = expected)$p.value, threshold)
}

test_that("continuous variates follow their laws", {
  vrseed(101)
  expect_fits(vrunif(draws, -1, 3), punif, -1, 3)
  expect_fits(vrnorm(draws, 1, 2), pnorm, 1, 2)
  expect_fits(vrexp(draws, 1.5), pexp, 1.5)
  expect_fits(vrcauchy(draws, 1, 2), pcauchy, 1, 2)
  for (shape in c(0.5, 1, 7.5)) expect_fits(vrgamma(draws, shape, rate = 2), pgamma, shape, rate = 2)
  expect_fits(vrgamma(draws, 3, scale = 4), pgamma, 3, scale = 4)
  expect_fits(vrinvgamma(draws, 3, 2), function(x) pgamma(1 / x, 3, rate = 2, lower.tail = FALSE))
  expect_fits(vrbeta(draws, 0.7, 2.5), pbeta, 0.7, 2.5)
  expect_fits(vrbeta(draws, 2, 3), pbeta, 2, 3)
  expect_fits(vrgbeta(draws, 2, 3, -1, 4), function(x) pbeta((x + 1) / 5, 2, 3))
  for (df in c(1, 3, 10)) expect_fits(vrchisq(draws, df), pchisq, df)
})

test_that("truncated normals and mixtures follow their laws", {
  vrseed(102)
  expect_fits(vrtnorm(draws, 0, 1, 0.5, 2), function(x) (pnorm(x) - pnorm(0.5)) / (pnorm(2) - pnorm(0.5)))
  expect_fits(vrtnorm(draws, 1, 2, lower = 11),
              function(x) 1 - pnorm(x, 1, 2, lower.tail = FALSE) / pnorm(11, 1, 2, lower.tail = FALSE))
  prob <- c(0.3, 0.7)
  expect_fits(vrnormmix(draws, prob, c(-1, 2), c(1, 0.5)),
              function(x) prob[1] * pnorm(x, -1, 1) + prob[2] * pnorm(x, 2, 0.5))
})

test_that("discrete variates follow their laws", {
  vrseed(103)
  expect_counts_fit(vrdunif(draws, 1, 6), function(x) punif(x, 0, 6), 1:5)
  prob <- c(0.2, 0.5, 0.3)
  expect_counts_fit(vrdiscrete(draws, prob), function(x) cumsum(prob)[x], 1:2)
  expect_counts_fit(vrbinom(draws, 20, 0.3), function(x) pbinom(x, 20, 0.3), 1:11)
  expect_counts_fit(vrbinom(draws, 1000, 0.4), function(x) pbinom(x, 1000, 0.4), seq(360, 440, by = 5))
  expect_counts_fit(vrpois(draws, 3), function(x) ppois(x, 3), 0:9)
  expect_counts_fit(vrpois(draws, 12), function(x) ppois(x, 12), 4:21)
  expect_counts_fit(vrpois(draws, 1000), function(x) ppois(x, 1000), seq(920, 1080, by = 10))
})

test_that("permutations and samples are uniform", {
  vrseed(104)
  positions <- t(replicate(5000, vrperm(5)))
  for (j in 1:5) expect_counts_fit(positions[, j], function(x) x / 5, 1:4)
  members <- c(replicate(4000, vrsample(10, 3)))
  expect_counts_fit(members, function(x) x / 10, 1:9)
  ordered <- replicate(4000, vrosample(10, 3))
  expect_false(is.unsorted(ordered[, 1], strictly = TRUE))
  expect_true(all(apply(ordered, 2, function(s) !is.unsorted(s, strictly = TRUE))))
  expect_counts_fit(c(ordered), function(x) x / 10, 1:9)
})

test_that("Latin hypercube designs hold every stratum once, uniform within", {
  vrseed(105)
  for (design in list(vrlhs(2000, 3), vrlargelhs(2000, 3))) {
    strata <- ceiling(2000 * design)
    for (j in 1:3) expect_identical(sort(as.integer(strata[, j])), 1:2000)
    expect_fits(c(2000 * design - (strata - 1)), punif)
  }
})

test_that("multivariate variates follow their laws", {
  vrseed(106)
  sigma <- matrix(c(4, 2, -2, 2, 10, 5, -2, 5, 6), 3)
  mean <- c(1, -1, 0.5)
  x <- vrmvnorm(draws, mean, sigma)
  expect_fits(mahalanobis(x, mean, sigma), pchisq, 3)
  expect_fits(x[, 2], pnorm, -1, sqrt(10))

  prob <- c(0.4, 0.6)
  y <- vrmvnormmix(draws, prob, rbind(c(0, 0, 0), c(5, 5, 5)), sigma = list(diag(3), sigma))
  expect_fits(y[, 3], function(v) prob[1] * pnorm(v, 0, 1) + prob[2] * pnorm(v, 5, sqrt(6)))

  u <- vrdirection(draws, 4)
  expect_equal(rowSums(u^2), rep(1, draws))
  expect_fits(u[, 2]^2, pbeta, 1 / 2, 3 / 2)
})

test_that("Wishart matrices follow their laws", {
  vrseed(107)
  Sigma <- matrix(c(4, 2, -2, 2, 10, 5, -2, 5, 6), 3)
  df <- 6
  draws <- 5000
  W <- vrwishart(draws, df, Sigma)
  expect_fits(W[2, 2, ] / Sigma[2, 2], pchisq, df)
  expect_fits(W[3, 3, ] / Sigma[3, 3], pchisq, df)
  C <- vrwishartfactor(draws, df, Sigma)
  expect_true(all(C[1, 2, ] == 0 & C[1, 3, ] == 0 & C[2, 3, ] == 0))
  expect_fits(C[1, 1, ]^2 / Sigma[1, 1], pchisq, df)
  # 1 / (W^-1)[1, 1] is W[1, 1] given the rest: chi-squared with df - d + 1
  # degrees, scaled by 1 / (Sigma^-1)[1, 1].
  M <- vrinvwishart(draws, df, Sigma)
  expect_fits(solve(Sigma)[1, 1] / M[1, 1, ], pchisq, df - 3 + 1)
})

test_that("the families built on the generators follow stats' laws", {
  vrseed(108)
  expect_fits(vrlnorm(draws, 1, 0.5), plnorm, 1, 0.5)
  expect_fits(vrt(draws, 4), pt, 4)
  expect_fits(vrt(draws, 2.5), pt, 2.5)
  expect_fits(vrf(draws, 3, 10), pf, 3, 10)
  expect_fits(vrweibull(draws, 2, 3), pweibull, 2, 3)
  expect_fits(vrlogis(draws, 1, 2), plogis, 1, 2)
  expect_counts_fit(vrgeom(draws, 0.2), function(x) pgeom(x, 0.2), 0:15)
  expect_counts_fit(vrnbinom(draws, 3, 0.4), function(x) pnbinom(x, 3, 0.4), 0:15)
  expect_counts_fit(vrnbinom(draws, 2.5, mu = 10), function(x) pnbinom(x, 2.5, mu = 10), seq(0, 30, by = 2))
  expect_counts_fit(vrhyper(draws, 10, 7, 8), function(x) phyper(x, 10, 7, 8), 2:7)
  counts <- vrmultinom(draws, 10, c(0.2, 0.3, 0.5))
  expect_counts_fit(counts[2, ], function(x) pbinom(x, 10, 0.3), 0:6)
})

test_that("vrsample's orders are uniform, as sample.int's are", {
  vrseed(109)
  orders <- replicate(6000, sum(vrsample(3) * c(100, 10, 1)))
  expect_counts_fit(match(orders, c(123, 132, 213, 231, 312, 321)), function(x) x / 6, 1:5)
  firsts <- replicate(5000, vrsample(5, 2)[1])
  expect_counts_fit(firsts, function(x) x / 5, 1:4)
})
