# Streams of the package's own: the default stream kept apart from every
# other caller of rand() in the process, stream objects, checkpoints,
# derived streams and forked children.

test_that("R's own calls of rand() neither move the default stream nor repeat after a seed", {
  vrseed(5)
  a <- vrunif(6)
  vrseed(5)
  tempfile()  # R names temporary files with rand()
  expect_identical(vrunif(6), a)
  vrseed(5)
  first <- tempfile()
  vrseed(5)
  expect_false(tempfile() == first)
})

test_that("two streams drawn in turn each give their own C stream, a held normal included", {
  norm <- vrstream(golden$norm$seed)
  invgamma <- vrstream(golden$invgamma$seed)
  cauchy <- vrstream(golden$cauchy$seed)
  x <- y <- z <- numeric(0)
  for (i in 1:7) {
    x <- c(x, vrnorm(1, mean = 2 - i %% 2, sd = 3, stream = norm))  # leaves a normal held at odd i
    if (i <= 5) y <- c(y, vrinvgamma(1, 3, 2, stream = invgamma))
    if (i <= 5) z <- c(z, vrcauchy(1, 1, 2, stream = cauchy))
    tempfile()
    vrnorm(1)  # the default stream in between
  }
  expect_identical(x, golden$norm$values)
  expect_identical(y, golden$invgamma$values)
  expect_identical(z, golden$cauchy$values)
})

# Calls of mixed families; several leave a normal held.
mixed_steps <- list(
  function(s) vrnorm(1, stream = s),
  function(s) vrgamma(2, 2.5, stream = s),
  function(s) vrbinom(3, 50, 0.3, stream = s),
  function(s) vrmvnorm(1, sigma = diag(3), stream = s),
  function(s) vrperm(5, stream = s),
  function(s) vrnorm(3, stream = s),
  function(s) vrsample(10, 3, stream = s),
  function(s) vrunif(2, stream = s)
)

test_that("a checkpoint at any point resumes the same bits through saveRDS and readRDS", {
  for (default in c(TRUE, FALSE)) {
    vrseed(11)
    s <- if (default) NULL else vrstream(11)
    files <- vapply(seq_along(mixed_steps), function(k) tempfile(fileext = ".rds"), "")
    drawn <- list()
    for (k in seq_along(mixed_steps)) {
      saveRDS(if (default) vrstate() else s, files[k])
      drawn[[k]] <- mixed_steps[[k]](s)
    }
    for (k in seq_along(mixed_steps)) {
      saved <- readRDS(files[k])
      if (default) vrstate(saved)
      resumed <- lapply(mixed_steps[k:length(mixed_steps)], function(step) step(if (default) NULL else saved))
      expect_identical(resumed, drawn[k:length(mixed_steps)], label = paste("checkpoint", k, "default", default))
    }
    unlink(files)
  }
})

test_that("a stream object advances as it is drawn from, and is copied by value", {
  s <- vrstream(3)
  t <- s
  a <- vrunif(2, stream = s)
  b <- vrunif(2, stream = t)
  vrseed(3)
  expect_identical(c(a, b), vrunif(4))
  copy <- unserialize(serialize(s, NULL))
  taken <- get("state", envir = s)  # bytes a user takes out stay as they were
  expect_identical(vrunif(2, stream = copy), vrunif(2, stream = s))
  expect_identical(vrnorm(1, stream = vrstream(state = s)), vrnorm(1, stream = s))
  expect_false(identical(taken, vrstate(stream = s)))
  expect_identical(vrunif(3, stream = vrstream(state = taken)), {
    vrseed(3)
    vrunif(4)
    vrunif(3)
  })
})

test_that("with_stream puts a stream in place of the default, until it ends by an error too", {
  s <- vrstream(4)
  vrseed(8)
  x <- with_stream(s, c(vrnorm(1), vrunif(1)))
  expect_error(with_stream(s, stop("inside")), "inside")
  after <- vrunif(1)
  vrseed(4)
  expect_identical(c(vrnorm(1), vrunif(1)), x)
  vrseed(8)
  expect_identical(vrunif(1), after)
  with_stream(s, vrseed(2))
  vrseed(2)
  expect_identical(vrunif(1, stream = s), vrunif(1))
})

test_that("vrseed(NULL) returns the entropy that starts the stream again", {
  e <- vrseed(NULL)
  expect_length(e, 4)
  expect_identical(vrorigin(), list(entropy = e))
  a <- vrunif(3)
  vrseed(entropy = e)
  expect_identical(vrunif(3), a)
  expect_identical(vrunif(3, stream = vrstream(entropy = e)), a)
  expect_false(identical(vrseed(NULL), e))
  expect_identical(vrseed(7), 7)
  expect_identical(vrorigin(), list(seed = 7))
})

test_that("an unseeded session draws from entropy of its own, which vrorigin tells", {
  draws <- c(rscript("cat(vrunif(1), '\\n')"), rscript("cat(vrunif(1), '\\n')"))
  expect_length(unique(draws), 2)
  again <- rscript(c("e <- vrorigin()$entropy", "a <- vrunif(2)", "vrseed(entropy = e)",
                     "cat(identical(vrunif(2), a), '\\n')"))
  expect_identical(again, "TRUE ")
})

test_that("derived streams are C's, each made from its root and key alone", {
  expected <- golden$derived
  s <- vrstreams(3, entropy = expected$seed)[[2]]
  expect_identical(c(vrunif(3, stream = s), vrnorm(3, stream = s), vrunif(1, stream = s)), expected$values)
  same_state <- function(a, b) expect_identical(vrstate(stream = a), vrstate(stream = b))
  same_state(vrstreams(3, 2026)[[3]], vrstream(entropy = 2026, key = 2))
  same_state(vrstreams(2, 2026, key = 5)[[2]], vrstream(entropy = 2026, key = c(5, 1)))
  same_state(vrstream(entropy = c(1, 2^32 - 1)), vrstream(entropy = c(1, -1)))  # words by their 32 bits
  expect_identical(vrorigin(vrstreams(2, 9, key = 4)[[2]]), list(entropy = 9, key = c(4, 1)))
  firsts <- vapply(vrstreams(50, 7), function(s) vrunif(1, stream = s), 0)
  expect_false(anyDuplicated(firsts) > 0)
  expect_length(vrstreams(0, 7), 0)
})

# A state of the PCG32 shim's generator (pcg-state.txt: r/tools/golden.c
# --state 5 under the shim), of the kind of generator glibc's rand() is not.
state_from_hex <- function(hex) as.raw(strtoi(substring(hex, seq(1, nchar(hex), 2), seq(2, nchar(hex), 2)), 16L))
foreign <- state_from_hex(readLines(test_path("pcg-state.txt")))
corrupt <- local({
  x <- vrstate(stream = vrstream(1))
  x[100] <- xor(x[100], as.raw(1))
  x
})
other_version <- local({
  x <- vrstate(stream = vrstream(1))
  x[9] <- as.raw(2)  # the format version, read before the checksum
  x
})

state_refusals <- list(
  list(quote(vrstate(raw(10))), "the state is too short"),
  list(quote(vrstate("a")), "invalid 'state': must be a raw vector that vrstate() returned, or a stream"),
  list(quote(vrstate(corrupt)), "the state is corrupt"),
  list(quote(vrstate(other_version)), "the state was saved by another format version"),
  list(quote(vrstate(foreign)), "the state is of another generator than the one behind rand()"),
  list(quote(vrstream(state = foreign)), "the state is of another generator"),
  list(quote(vrseed(1, entropy = 2)), "invalid 'entropy': cannot be given with seed"),
  list(quote(vrseed(entropy = numeric(0))), "a state function was given a bad argument"),
  list(quote(vrseed(entropy = c(1, 0.5))), "invalid 'entropy[2]': must be a whole number"),
  list(quote(vrseed(entropy = 2^32)), "invalid 'entropy': must lie in -2147483648..4294967295"),
  list(quote(vrseed(keep_normal = TRUE)), "invalid 'keep_normal': applies to a seed only"),
  list(quote(vrseed(c(1, 2))), "invalid 'seed': must be a single number"),
  list(quote(vrstream(seed = 1, entropy = 1)), "invalid 'entropy': cannot be given with seed"),
  list(quote(vrstream(key = 1)), "invalid 'key': applies to an entropy only"),
  list(quote(vrstreams(-1, 1)), "invalid 'n': must lie in 0..2147483647"),
  list(quote(vrstreams(2.5, 1)), "invalid 'n': must be a whole number"),
  list(quote(vrstreams(2, 1, key = NA)), "invalid 'key': must be a whole number"),
  list(quote(vrnorm(1, stream = 5)), "invalid 'stream': must be a stream of vrstream() or vrstreams()"),
  list(quote(vrstate(stream = list())), "invalid 'stream': must be a stream"),
  list(quote(with_stream(5, vrnorm(1))), "invalid 'stream': must be a stream")
)

test_that("states the library refuses, and bad seeds, entropy and streams, are errors that change nothing", {
  for (refusal in state_refusals) {
    vrseed(3)
    expect_error(eval(refusal[[1]]), refusal[[2]], fixed = TRUE, label = deparse(refusal[[1]]))
    after <- vrunif(2)
    vrseed(3)
    expect_identical(after, vrunif(2), label = paste("stream after", deparse(refusal[[1]])))
  }
  altered <- vrstream(1)
  assign("state", raw(3), envir = altered)
  expect_error(vrunif(1, stream = altered), "invalid 'stream': holds no state of the library's", fixed = TRUE)
})

# The words of a state's bytes, as the package takes a forked child's root.
state_words <- function(state) {
  halves <- readBin(state, "integer", n = length(state) / 2, size = 2, signed = FALSE, endian = "little")
  halves[c(TRUE, FALSE)] + 65536 * halves[c(FALSE, TRUE)]
}

test_that("forked children draw from default streams of their own, derived from the parent's", {
  skip_on_os("windows")
  vrseed(1)
  parent <- vrstate()
  rows <- parallel::mclapply(1:4, function(i) vrnorm(2), mc.cores = 4)
  expected <- lapply(0:3, function(k) vrnorm(2, stream = vrstream(entropy = state_words(parent), key = k)))
  expect_identical(rows, expected)
  vrseed(1)
  expect_identical(parallel::mclapply(1:4, function(i) vrnorm(2), mc.cores = 4), rows)
  vrseed(1)
  job <- parallel::mcparallel(vrorigin())
  expect_identical(parallel::mccollect(job)[[1]], list(fork = 0, parent = list(seed = 1)))

  s <- vrstream(5)
  given <- parallel::mclapply(1:2, function(i) vrnorm(1, stream = s), mc.cores = 2)
  expect_identical(given[[1]], given[[2]])
  seeded <- parallel::mclapply(1:2, function(i) {
    vrseed(9)
    vrnorm(1)
  }, mc.cores = 2)
  expect_identical(seeded[[1]], seeded[[2]])
})
