// The unit costs a floor is built from, measured in every suite program:
// one rand(), one call of each maths routine on typical arguments, a batch
// of steps of each arithmetic kernel, and (for the matrix programs) each
// CBLAS and LAPACK call at the sizes the rows use.
#ifndef VARIATES_BENCH_UNITS_H
#define VARIATES_BENCH_UNITS_H

namespace suite {

// Steps per call of a kernel unit: its time divided by this is one step.
inline constexpr int kKernelBatch = 256;

void define_units();
void define_blas_units(int n);

}  // namespace suite

#endif
