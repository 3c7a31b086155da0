# Times the R package against stats: long calls (seconds per call of a
# million draws) and single draws (microseconds per call), each the median
# of ROUNDS rounds taken in one run, the cases interleaved in every round.
# Prints each figure, the ratios the package aims at and whether each holds.
# Every call swaps its stream in and out around its draws; the calls with
# stream = s draw from a stream object instead of the default stream.
#
# usage: Rscript bench/r_calls.R [rounds]   (with the package installed)
library(variates)

args <- commandArgs(trailingOnly = TRUE)
ROUNDS <- if (length(args)) as.integer(args[1]) else 7L
CALLS_PER_ROUND <- 20000L  # single-draw calls timed together

seconds_of <- function(f, times) {
  start <- proc.time()[["elapsed"]]
  for (i in seq_len(times)) f()
  (proc.time()[["elapsed"]] - start) / times
}

# A list of named functions, each timed once per round; the medians.
medians <- function(cases, times) {
  rounds <- replicate(ROUNDS, vapply(cases, seconds_of, 0, times = times))
  apply(rounds, 1, median)
}

s <- vrstream(1)
million <- medians(list(
  runif = function() runif(1e6),
  vrunif = function() vrunif(1e6),
  "vrunif, stream = s" = function() vrunif(1e6, stream = s),
  vrnorm = function() vrnorm(1e6),
  vrtnorm = function() vrtnorm(1e6)
), times = 3L)

S <- matrix(c(2, 1, 1, 3), 2)
pairs <- list(
  c("vrunif(1)", "runif(1)"),
  c("vrunif(1, stream = s)", "runif(1)"),
  c("vrnorm(1)", "rnorm(1)"),
  c("vrnorm(1, stream = s)", "rnorm(1)"),
  c("vrtnorm(1)", "rnorm(1)"),
  c("vrexp(1)", "rexp(1)"),
  c("vrgamma(1, 2)", "rgamma(1, 2)"),
  c("vrgamma(1, 2, scale = 3)", "rgamma(1, 2, scale = 3)"),
  c("vrbeta(1, 2, 3)", "rbeta(1, 2, 3)"),
  c("vrchisq(1, 3)", "rchisq(1, 3)"),
  c("vrcauchy(1)", "rcauchy(1)"),
  c("vrbinom(1, 10, 0.3)", "rbinom(1, 10, 0.3)"),
  c("vrpois(1, 3)", "rpois(1, 3)"),
  c("vrwishart(1, 3, S)", "rWishart(1, 3, S)")
)
calls <- unique(unlist(pairs))
single <- medians(setNames(lapply(calls, function(text) {
  body <- str2lang(text)
  eval(call("function", NULL, body))
}), calls), times = CALLS_PER_ROUND)

cat(sprintf("R %s, variates %s, %d rounds\n\n", getRversion(), packageVersion("variates"), ROUNDS))
cat("A million draws (ms per call):\n")
for (name in names(million)) cat(sprintf("  %-20s %7.2f\n", name, 1e3 * million[[name]]))
report <- function(what, ratio, target) {
  cat(sprintf("  %-44s %5.2f  (target %.1f: %s)\n", what, ratio, target, if (ratio <= target) "met" else "not met"))
}
cat("\nRatios:\n")
report("vrunif(1e6) / runif(1e6)", million[["vrunif"]] / million[["runif"]], 1.3)
report("vrunif(1e6, stream = s) / runif(1e6)", million[["vrunif, stream = s"]] / million[["runif"]], 1.3)
report("vrtnorm(1e6) / vrnorm(1e6)", million[["vrtnorm"]] / million[["vrnorm"]], 1.5)
cat("\nOne draw per call (us per call):\n")
for (p in pairs) {
  ratio <- single[[p[1]]] / single[[p[2]]]
  cat(sprintf("  %-26s %6.2f   %-24s %6.2f   ratio %4.2f (target 1.3: %s)\n", p[1], 1e6 * single[[p[1]]], p[2],
              1e6 * single[[p[2]]], ratio, if (ratio <= 1.3) "met" else "not met"))
}
