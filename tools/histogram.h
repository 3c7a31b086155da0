// A terminal histogram of a univariate sample, drawn as a stream.
#ifndef VARIATES_TOOLS_HISTOGRAM_H
#define VARIATES_TOOLS_HISTOGRAM_H

#include <functional>

#include "output.h"

struct HistogramOptions {
    int bins = 0;  // 0: one bar per value for integers spanning at most 50 values, else 20 bins
    bool range_given = false;
    double lower = 0, upper = 0;
};

// Prints the histogram of `count` draws, holding only the bin counts. The
// bins cover [lower, upper] when the range is given, otherwise the sample's
// range cut at Tukey's far fences, Q1 - 3 IQR and Q3 + 3 IQR, so that a
// heavy tail does not squeeze the body into one bin; draws outside the
// range are counted on lines of their own. Finding the range draws the
// sample twice from the same generator state (the first time in a forked
// copy of the process).
void print_histogram(Output &out, const std::function<double()> &draw, long long count,
                     bool integer, const HistogramOptions &options);

#endif
