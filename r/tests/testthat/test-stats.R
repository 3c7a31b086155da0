# The vr* functions that stats has a counterpart of take its arguments, in
# its order, with its defaults, and shape and type their results as it
# does; vrmvnorm takes MASS's names too.

stats_counterparts <- list(
  vrunif = runif, vrnorm = rnorm, vrgamma = rgamma, vrbeta = rbeta, vrchisq = rchisq, vrexp = rexp,
  vrcauchy = rcauchy, vrbinom = rbinom, vrpois = rpois, vrlnorm = rlnorm, vrt = rt, vrf = rf,
  vrweibull = rweibull, vrlogis = rlogis, vrgeom = rgeom, vrnbinom = rnbinom, vrhyper = rhyper,
  vrmultinom = rmultinom
)

test_that("the functions take stats' arguments in its order with its defaults (no ncp)", {
  for (name in names(stats_counterparts)) {
    ours <- as.list(formals(get(name)))
    theirs <- as.list(formals(stats_counterparts[[name]]))
    expect_identical(ours[names(ours) != "stream"], theirs[names(theirs) != "ncp"], label = name)
  }
})

S2 <- matrix(c(4, 2, 2, 5), 2)

test_that("results are shaped as stats shapes them", {
  counts <- vrmultinom(5, 7, c(a = 0.3, b = 0.3, c = 0.4))
  expect_identical(dim(counts), c(3L, 5L))
  expect_identical(dimnames(counts), list(c("a", "b", "c"), NULL))
  expect_identical(colSums(counts), rep(7, 5))
  expect_type(counts, "integer")
  expect_length(vrhyper(7, 10, 5, 3), 7)
  expect_identical(vrhyper(4, c(10, 0), 5, 3)[c(2, 4)], c(0L, 0L))  # m recycled
  expect_length(vrhyper(c(9, 9, 9), 10, 5, 3), 3)  # a vector nn stands for its length
})

test_that("integer results come back as doubles where an R integer cannot hold them", {
  expect_type(vrgeom(10, 0.5), "integer")
  expect_type(vrnbinom(10, 3, 0.5), "integer")
  expect_type(vrnbinom(10, 3, mu = 2), "integer")
  vrseed(2)
  mixed <- vrgeom(4, c(0.5, 0.5, 1e-12, 0.5))
  expect_type(mixed, "double")
  expect_gt(mixed[3], 2^31)
  vrseed(2)
  expect_identical(mixed[1:2], as.double(vrgeom(2, 0.5)))  # the counts before, kept
  expect_identical(vrgeom(2, 1e-310), c(Inf, Inf))
  vrseed(1)
  held <- vrnbinom(20, 1, 1e-10)  # counts held at 2^31 - 1 stand for that or more
  expect_type(held, "double")
  expect_identical(max(held), 2^31 - 1)
})

test_that("vrmvnorm takes MASS's mu and Sigma and keeps the names", {
  vrseed(3)
  a <- vrmvnorm(2, mean = c(x = 1, y = 2), sigma = S2)
  vrseed(3)
  b <- vrmvnorm(2, mu = c(x = 1, y = 2), Sigma = S2)
  expect_identical(a, b)
  expect_identical(colnames(a), c("x", "y"))
  named <- S2
  dimnames(named) <- list(c("u", "v"), c("u", "v"))
  expect_identical(colnames(vrmvnorm(1, Sigma = named)), c("u", "v"))
  expect_identical(colnames(vrmvnorm(1, factor = named)), c("u", "v"))
  expect_null(dimnames(vrmvnorm(1, mean = c(1, 2))))
  means <- rbind(c(p = 0, q = 0), c(5, 5))
  expect_identical(colnames(vrmvnormmix(2, c(a = 0.5, b = 0.5), means)), c("p", "q"))
})

test_that("vrsample gives sample.int's random order: the reservoir sample, then shuffled", {
  vrseed(12)
  x <- vrsample(20, 5)
  vrseed(12)
  r <- vrreservoir(20, 5)
  expect_identical(x, r[vrperm(5)])
  vrseed(12)
  p <- vrsample(10)
  vrseed(12)
  expect_identical(p, vrperm(10))
})
