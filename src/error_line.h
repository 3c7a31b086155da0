// The one diagnostic the matrix and vector generators print: a fixed text on
// standard output naming a source path and a line number.
#ifndef VARIATES_ERROR_LINE_H
#define VARIATES_ERROR_LINE_H

#include <cstdio>

namespace variates_internal {

struct ErrorLine {
    const char *path;
    int line;
};

// Every error line the library prints. Paths and numbers are part of the
// interface, which callers match literally: they are not the lines of
// today's sources, and must not follow them when the code moves.
inline constexpr ErrorLine kZeroMeanNormalDimension{"../src/rng_mult_normal", 66};
inline constexpr ErrorLine kNormalDimension{"../src/rng_mult_normal", 104};
inline constexpr ErrorLine kWishartTriangle{"../src/rng_wishart", 100};
inline constexpr ErrorLine kInverseWishartFactorisation{"../src/rng_invwishart", 117};

inline void print_error_line(ErrorLine error)
{
    std::printf("ERROR at file %s in line %d\n", error.path, error.line);
}

}  // namespace variates_internal

#endif
