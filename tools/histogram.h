// A terminal histogram of a univariate sample, drawn as a stream.
#ifndef VARIATES_TOOLS_HISTOGRAM_H
#define VARIATES_TOOLS_HISTOGRAM_H

#include <functional>

// Draws `count` values twice from the same generator state (the first time
// in a forked copy of the process, to find the range) and prints their
// histogram: one bar per value for integers spanning at most 50 values,
// otherwise 20 bins of equal width. Holds only the bin counts.
void print_histogram(const std::function<double()> &draw, long long count, bool integer);

#endif
