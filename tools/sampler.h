// What a subcommand of the tool draws, once its parameters are checked.
#ifndef VARIATES_TOOLS_SAMPLER_H
#define VARIATES_TOOLS_SAMPLER_H

#include <functional>

#include "output.h"

struct Sampler {
    Shape shape = Shape::number;
    int rows = 1, columns = 1;
    bool integer = false;                // every value is an int
    bool library_may_report = false;     // a draw can fail with the library's error line
    std::function<void(double *)> draw;  // writes rows * columns values
};

#endif
