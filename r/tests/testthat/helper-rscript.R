# Runs R code in a child Rscript with this package's library path: what
# the library writes reaches the child's standard output, which R's own
# capture.output does not see. Returns the lines of standard output and
# standard error.
rscript_path <- function() file.path(R.home("bin"), "Rscript")

child_environment <- function() paste0("R_LIBS=", paste(.libPaths(), collapse = .Platform$path.sep))

rscript <- function(code) {
  script <- tempfile(fileext = ".R")
  on.exit(unlink(script))
  writeLines(c("library(variates)", code), script)
  suppressWarnings(system2(rscript_path(), script, stdout = TRUE, stderr = TRUE, env = child_environment()))
}

# Starts code in a child Rscript, waits until it has written `started` to
# its log, then interrupts it (SIGINT) and waits up to `bound` seconds for
# it to write `finished`. Returns the seconds from the signal to `finished`,
# or Inf.
seconds_to_answer_interrupt <- function(code, bound = 60) {
  script <- tempfile(fileext = ".R")
  log <- tempfile()
  pid_file <- tempfile()
  on.exit(unlink(c(script, log, pid_file)))
  writeLines(c("library(variates)", sprintf("writeLines(as.character(Sys.getpid()), %s)", deparse(pid_file)),
               code), script)
  system2(rscript_path(), script, stdout = log, stderr = log, wait = FALSE, env = child_environment())
  read_log <- function() if (file.exists(log)) readLines(log, warn = FALSE) else character(0)
  wait_for <- function(done, seconds) {
    deadline <- Sys.time() + seconds
    while (!done() && Sys.time() < deadline) Sys.sleep(0.05)
    done()
  }
  if (!wait_for(function() "started" %in% read_log(), bound)) return(Inf)
  pid <- as.integer(readLines(pid_file))
  Sys.sleep(0.5)  # well inside the long call
  signalled <- Sys.time()
  tools::pskill(pid, tools::SIGINT)
  if (!wait_for(function() "finished" %in% read_log(), bound)) {
    tools::pskill(pid, tools::SIGKILL)
    return(Inf)
  }
  as.numeric(difftime(Sys.time(), signalled, units = "secs"))
}
