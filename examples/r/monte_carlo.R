# One Monte Carlo experiment, run by 1, 2 and 4 workers, on a PSOCK cluster
# and by mclapply: the result is the same to the bit every time, because
# each task draws from its own derived stream, made from the experiment's
# root and the task's index alone, whichever worker runs it and in
# whatever order.
#
# The experiment: how often does the 95% t interval for a mean cover it,
# for samples of 20 from a skewed law (gamma with shape 2, mean 2)? 100
# tasks of 500 intervals each.
#
#   Rscript examples/r/monte_carlo.R      (with the variates package installed)
#
# It stops with an error if any two runs differ.
library(parallel)
library(variates)

root <- 20261221  # the experiment's entropy: all it takes to run it again
tasks <- 100

# Task i: its stream is the derived stream of key i - 1 under the root.
one_task <- function(i, root, intervals = 500, size = 20) {
  stream <- variates::vrstream(entropy = root, key = i - 1)
  covered <- 0
  for (k in seq_len(intervals)) {
    x <- variates::vrgamma(size, shape = 2, stream = stream)
    half <- stats::qt(0.975, size - 1) * stats::sd(x) / sqrt(size)
    covered <- covered + (abs(mean(x) - 2) <= half)
  }
  covered
}

on_cluster <- function(workers) {
  cluster <- makeCluster(workers, master = "localhost")  # workers on this machine only
  on.exit(stopCluster(cluster))
  clusterCall(cluster, function(paths) invisible(.libPaths(paths)), .libPaths())
  unlist(parLapply(cluster, seq_len(tasks), one_task, root = root))
}

runs <- list(
  "1 worker" = vapply(seq_len(tasks), one_task, 0, root = root),
  "PSOCK, 2 workers" = on_cluster(2),
  "PSOCK, 4 workers" = on_cluster(4),
  "mclapply, 2 workers" = unlist(mclapply(seq_len(tasks), one_task, root = root, mc.cores = 2)),
  "mclapply, 4 workers" = unlist(mclapply(seq_len(tasks), one_task, root = root, mc.cores = 4,
                                          mc.preschedule = FALSE))
)

for (name in names(runs)) {
  cat(sprintf("%-20s coverage %.5f\n", name, sum(runs[[name]]) / (500 * tasks)))
  if (!identical(runs[[name]], runs[[1]])) stop(name, " differs from the run by 1 worker")
}
cat("every run gives the same", length(runs[[1]]), "task results, to the bit\n")
