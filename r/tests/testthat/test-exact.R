# Every function against the C library from the same seed (golden.txt).

S3 <- matrix(c(4, 2, -2, 2, 10, 5, -2, 5, 6), 3)  # T T' for T below: exact Cholesky
T3 <- matrix(c(2, 1, -1, 0, 3, 2, 0, 0, 1), 3)

test_that("scalar variates are the C library's, parameters recycled", {
  expect_golden("unif", function() vrunif(6, min = c(-2, 0), max = c(3, 1, 10)))
  expect_golden("dunif", function() vrdunif(6, 1, c(6, 100)), "integer")
  expect_golden("norm", function() vrnorm(7, mean = c(1, 2), sd = 3))
  expect_golden("tnorm", function() vrtnorm(5, 0, 1, lower = c(1, -0.5), upper = c(Inf, 0.5)))
  expect_golden("normmix", function() vrnormmix(5, c(0.3, 0.7), c(-1, 2), c(1, 0.5)))
  expect_golden("gamma_rate", function() vrgamma(6, shape = c(0.5, 1, 7), rate = 2))
  expect_golden("gamma_scale", function() vrgamma(4, 3, scale = 0.3))
  expect_golden("invgamma", function() vrinvgamma(5, 3, 2))
  expect_golden("beta", function() vrbeta(5, 0.7, 2.5))
  expect_golden("gbeta", function() vrgbeta(5, 2, 3, min = -1, max = 4))
  expect_golden("chisq", function() vrchisq(5, c(3, 1)))
  expect_golden("exp", function() vrexp(5, 1.5))
  expect_golden("cauchy", function() vrcauchy(5, 1, 2))
  expect_golden("discrete", function() vrdiscrete(8, c(0.2, 0.5, 0.3)), "integer")
  expect_golden("binom", function() vrbinom(6, c(20, 1000), c(0.3, 0.4, 0.9)), "integer")
  expect_golden("pois", function() vrpois(6, c(3, 40, 1000)), "integer")
})

test_that("permutations, samples and designs are the C library's", {
  expect_golden("perm", function() vrperm(8), "integer")
  expect_golden("osample", function() vrosample(20, 5), "integer")
  expect_golden("sample", function() vrreservoir(20, 5), "integer")
  expect_golden("sample_shuffled", function() vrsample(20, 5), "integer")
  expect_golden("lhs", function() vrlhs(4, 3))
  expect_golden("largelhs", function() vrlargelhs(4, 3))
})

test_that("multivariate draws are the C library's, one per row", {
  expect_golden("mvnorm", function() vrmvnorm(3, mean = c(1, -1, 0.5), sigma = S3))
  expect_golden("mvnorm_zero", function() vrmvnorm(3, factor = T3))
  expect_golden("mvnormmix", function() {
    vrmvnormmix(4, c(0.4, 0.6), mean = rbind(c(0, 0, 0), c(5, 5, 5)), sigma = list(diag(3), S3))
  })
  expect_golden("direction", function() vrdirection(3, 4))
})

# Two 3 x 3 matrices, then the next normal and uniform: the stream's state.
with_next_draws <- function(matrices) c(storage_order(matrices), vrnorm(1), vrunif(1))

test_that("Wishart matrices are the C library's, symmetric where the law is", {
  expect_golden("wishartfactor", function() with_next_draws(vrwishartfactor(2, 4, Sigma = S3)), from_blas = 18L)
  expect_golden("wishart", function() with_next_draws(vrwishart(2, 4, Sigma = S3)), from_blas = 18L)
  expect_golden("invwishart", function() with_next_draws(vrinvwishart(2, 4, factor = T3)), from_blas = 18L)
  w <- vrwishart(3, 4, Sigma = S3)
  expect_equal(dim(w), c(3L, 3L, 3L))
  for (k in 1:3) expect_identical(w[, , k], t(w[, , k]))
})

test_that("a factor's upper triangle is not read", {
  upper_noise <- T3
  upper_noise[upper.tri(upper_noise)] <- NaN
  expect_golden("mvnorm_zero", function() vrmvnorm(3, factor = upper_noise))
})

test_that("keep_normal serves the held normal as setseedrng does", {
  expected <- golden$seed_keep
  vrseed(expected$seed)
  first <- vrnorm(1)
  vrseed(expected$seed, keep_normal = TRUE)
  expect_identical(c(first, vrnorm(2)), expected$values)
})

test_that("seeds follow their 32 bits, as rand() takes them", {
  vrseed(2^32 - 1)
  a <- vrunif(3)
  vrseed(-1)
  expect_identical(vrunif(3), a)
})

test_that("the stream and R's own do not touch each other", {
  set.seed(1)
  r <- runif(2)
  set.seed(1)
  vrunif(10)
  expect_identical(runif(2), r)

  vrseed(5)
  a <- vrunif(3)
  vrseed(5)
  set.seed(99)
  runif(5)
  expect_identical(vrunif(3), a)
})
