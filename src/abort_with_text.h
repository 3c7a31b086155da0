// The index samplers' answer to a sample larger than its population.
#ifndef VARIATES_ABORT_WITH_TEXT_H
#define VARIATES_ABORT_WITH_TEXT_H

#include <cstdio>
#include <cstdlib>

namespace variates_internal {

// Prints text as it stands (no newline) and ends the process. abort() does
// not flush stdio, so without the flush the text would be lost whenever
// standard output is a pipe or a file.
[[noreturn]] inline void abort_with_text(const char *text)
{
    std::printf("%s", text);
    std::fflush(stdout);
    std::abort();
}

}  // namespace variates_internal

#endif
