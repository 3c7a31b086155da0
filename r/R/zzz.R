# The default stream starts from the operating system's entropy at load, as
# R's own generator starts from the time and the process: vrorigin() tells
# the entropy, and vrseed() starts it anew.
.onLoad <- function(libname, pkgname) {
  entropy <- .Call(C_vr_fresh_entropy)
  .Call(C_vr_set_default, new_stream(.Call(C_vr_derived, entropy, NULL, NULL)[[1L]], list(entropy = entropy)))
}
