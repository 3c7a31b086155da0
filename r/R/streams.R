# Streams of one's own: each is an environment of class variates_stream
# whose binding `state` holds the library's state bytes (the C++ side draws
# from them in place and keeps the default stream) and `origin` says how it
# started. An environment is a reference: the object advances as it is drawn
# from, and it is saved and sent to other processes (saveRDS, serialize) by
# value.

new_stream <- function(state, origin) {
  stream <- new.env(hash = FALSE, parent = emptyenv())
  assign("state", state, envir = stream)
  assign("origin", origin, envir = stream)
  class(stream) <- "variates_stream"
  stream
}

set_origin <- function(stream, origin) {
  assign("origin", origin, envir = .Call(C_vr_stream_object, stream))
}

#' A stream of its own
#'
#' A stream object: a state of the library's generator and normal pair cache
#' of its own, from which the \code{vr*} functions draw when it is given as
#' their \code{stream} argument (or inside \code{\link{with_stream}}). It
#' advances as it is drawn from; nothing else moves it.
#'
#' \code{vrstream(seed)} starts where \code{vrseed(seed)} starts the default
#' stream, what a fresh C program gets after \code{setseedrng(seed)};
#' \code{vrstream(entropy = e, key = k)} is the derived stream of root
#' \code{e} and spawn key \code{k} (\code{\link{vrstreams}});
#' \code{vrstream(state = x)} continues from a state \code{\link{vrstate}}
#' saved, or from where the stream \code{x} is now (a copy of it). With none
#' of them, the stream starts from fresh entropy.
#'
#' A stream is a reference, as an environment is: \code{t <- s} is the same
#' stream, and a draw from \code{t} moves \code{s}. \code{saveRDS},
#' \code{serialize} and the \pkg{parallel} package's workers take it by
#' value: a stream read back, or sent to a worker, continues from where it
#' was then, independently of the original.
#'
#' @param seed a whole number, as \code{\link{vrseed}} takes it.
#' @param entropy the root of a derived stream: whole numbers, each taken by
#'   its 32 bits as a word.
#' @param key the spawn key of a derived stream: a path of task indices,
#'   whole numbers taken by their 32 bits; \code{NULL} or none.
#' @param state a raw vector that \code{\link{vrstate}} returned, or a stream
#'   to copy.
#' @return A stream, of class \code{variates_stream}.
#' @seealso \code{\link{vrstreams}} for many unrelated streams,
#'   \code{\link{vrstate}} to save and restore one.
#' @examples
#' s <- vrstream(42)
#' a <- vrnorm(3, stream = s)
#' vrseed(42)
#' identical(vrnorm(3), a)   # TRUE: the same stream as seed 42
#'
#' s <- vrstream(7)
#' x <- vrunif(2, stream = s)
#' tempfile()                # calls rand(): moves neither stream
#' y <- vrunif(2, stream = s)
#' vrseed(7)
#' identical(c(x, y), vrunif(4))   # TRUE
#' @export
vrstream <- function(seed = NULL, entropy = NULL, key = NULL, state = NULL) {
  given <- c(seed = !is.null(seed), entropy = !is.null(entropy), state = !is.null(state))
  if (sum(given) > 1) {
    both <- names(given)[given]
    stop(sprintf("invalid '%s': cannot be given with %s", both[2], both[1]))
  }
  if (!is.null(key) && !given[["entropy"]]) stop("invalid 'key': applies to an entropy only")
  if (given[["seed"]]) return(new_stream(.Call(C_vr_seeded, seed), list(seed = seed)))
  if (given[["state"]]) {
    copy <- new_stream(.Call(C_vr_seeded, 1), NULL)
    vrstate(state, stream = copy)
    return(copy)
  }
  if (is.null(entropy)) entropy <- .Call(C_vr_fresh_entropy)
  new_stream(.Call(C_vr_derived, entropy, key, NULL)[[1L]], list(entropy = entropy, key = key))
}

#' Unrelated streams for the tasks of one experiment
#'
#' \code{n} derived streams from one root of entropy: stream \code{i} has the
#' spawn key \code{c(key, i - 1)}. Each is reproducible from the root and its
#' key alone, on any machine with the same C library, so that the tasks of a
#' parallel experiment can each draw from their own stream, whichever worker
#' runs them, and give the same results with 1 worker or 100.
#'
#' The library fills the generator's whole state from the root and the key
#' by the words of NumPy's \code{SeedSequence(entropy, spawn_key = key)}, as
#' \code{variates_derive_state} does in C: distinct keys give unrelated
#' streams, and a key is a path of any length, so that task \code{j} of
#' worker \code{i} can have \code{c(i, j)} (\code{vrstreams(m, e, key = i)}
#' gives worker \code{i}'s). The stream of one task alone is
#' \code{vrstream(entropy = e, key = c(key, i - 1))}.
#'
#' @param n the number of streams, a whole number >= 0.
#' @param entropy the root: whole numbers, each taken by its 32 bits as a
#'   word; \code{NULL}: fresh entropy from the operating system, which each
#'   stream's \code{\link{vrorigin}} tells.
#' @param key the path the streams' keys start with; \code{NULL} for none.
#' @return A list of \code{n} streams (\code{\link{vrstream}}).
#' @examples
#' streams <- vrstreams(4, entropy = 2026)
#' # Task 3's stream alone, anywhere:
#' identical(vrstate(stream = streams[[3]]),
#'           vrstate(stream = vrstream(entropy = 2026, key = 2)))   # TRUE
#' sapply(streams, function(s) vrnorm(1, stream = s))
#' @export
vrstreams <- function(n, entropy = NULL, key = NULL) {
  if (is.null(entropy)) entropy <- .Call(C_vr_fresh_entropy)
  states <- .Call(C_vr_derived, entropy, key, n)
  lapply(seq_along(states), function(i) {
    new_stream(states[[i]], list(entropy = entropy, key = c(key, i - 1)))
  })
}

#' Save or restore a stream
#'
#' \code{vrstate()} returns the default stream's state (or \code{stream}'s):
#' the generator behind \code{rand()} and the normal pair cache, a held
#' normal included, as the library's \code{variates_save_state} writes them,
#' 512 bytes. \code{vrstate(x)} makes the stream continue from a saved state
#' \code{x}, exactly: a checkpoint of a simulation is \code{saveRDS(vrstate(),
#' file)}, and \code{vrstate(readRDS(file))} resumes it, on any x86-64
#' machine with the same C library.
#'
#' A state the library refuses (corrupt, of another format version, or of
#' the other kind of generator: glibc's under the PCG32 shim or the shim's
#' under glibc) is an error, and the stream is left as it was.
#'
#' @param state a raw vector \code{vrstate()} returned, or a stream whose
#'   state to take (a copy); \code{NULL}: return the state.
#' @param stream the stream to save or restore: one of \code{\link{vrstream}}
#'   or \code{\link{vrstreams}}, or \code{NULL} for the default stream.
#' @return \code{vrstate()}: the state, a raw vector. \code{vrstate(x)}: the
#'   state the stream had before, invisibly.
#' @examples
#' vrseed(1)
#' vrnorm(1)                      # a normal is held now
#' checkpoint <- vrstate()
#' a <- vrnorm(3)
#' vrstate(checkpoint)
#' identical(vrnorm(3), a)        # TRUE
#' @export
vrstate <- function(state = NULL, stream = NULL) {
  if (is.null(state)) return(.Call(C_vr_state, stream))
  if (inherits(state, "variates_stream")) state <- .Call(C_vr_state, state)
  old <- .Call(C_vr_state, stream)
  .Call(C_vr_restore, stream, state)
  set_origin(stream, list(restored = TRUE))
  invisible(old)
}

#' Draw from a stream in place of the default
#'
#' Evaluates \code{expr} with \code{stream} standing in for the default
#' stream: every \code{vr*} call in it without a \code{stream} argument draws
#' from \code{stream}, and \code{\link{vrseed}} and \code{\link{vrstate}}
#' act on it, however deep in other functions the calls are. The default
#' stream comes back when \code{expr} ends, by an error too.
#'
#' @param stream a stream of \code{\link{vrstream}} or
#'   \code{\link{vrstreams}}.
#' @param expr the code to evaluate.
#' @return The value of \code{expr}.
#' @examples
#' s <- vrstream(3)
#' with_stream(s, vrnorm(2))
#' vrseed(3)
#' vrnorm(2)                  # the same two normals
#' @export
with_stream <- function(stream, expr) {
  old <- .Call(C_vr_use_stream, stream)
  on.exit(.Call(C_vr_use_stream, old))
  expr
}

#' Where a stream started
#'
#' How the default stream (or \code{stream}) started: the seed or the
#' entropy (and key) that start it again, whether it was restored from a
#' state, or, in a forked child, the fork it was derived at and its parent's
#' origin.
#'
#' @param stream a stream, or \code{NULL} for the default stream.
#' @return A list: \code{seed}; \code{entropy} and \code{key};
#'   \code{restored}; or \code{fork} and \code{parent}.
#' @examples
#' vrorigin()                 # this session's entropy, unless seeded
#' vrseed(entropy = vrorigin()$entropy)
#' @export
vrorigin <- function(stream = NULL) {
  get("origin", envir = .Call(C_vr_stream_object, stream))
}

describe_origin <- function(origin) {
  if (!is.null(origin$fork)) {
    return(sprintf("derived at fork number %d from a stream %s", origin$fork, describe_origin(origin$parent)))
  }
  if (!is.null(origin$seed)) return(paste("from seed", format(origin$seed, scientific = FALSE)))
  if (!is.null(origin$entropy)) {
    text <- paste("from entropy", deparse1(origin$entropy))
    return(if (length(origin$key)) paste0(text, ", key ", deparse1(origin$key)) else text)
  }
  "restored from a state"
}

#' @export
print.variates_stream <- function(x, ...) {
  cat("<variates stream ", describe_origin(get("origin", envir = x)), ">\n", sep = "")
  invisible(x)
}
