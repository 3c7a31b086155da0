// The one diagnostic the matrix and vector generators print: a fixed text on
// standard output naming a source path and a line number, which callers
// match literally.
#ifndef VARIATES_ERROR_LINE_H
#define VARIATES_ERROR_LINE_H

#include <cstdio>

namespace variates_internal {

inline void print_error_line(const char *path, int line)
{
    std::printf("ERROR at file %s in line %d\n", path, line);
}

}  // namespace variates_internal

#endif
