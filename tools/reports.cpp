/*
 * Swaps C's stdout for a memory stream on construction, hands back what was printed there, and
 * restores the old stream on destruction.
 */
#include "reports.h"

#include <cstdlib>
#include <stdexcept>

// glibc lets a program assign stdout, and the library's printf reads it.
LibraryReports::LibraryReports() : data_(stdout)
{
    FILE *memory = open_memstream(&text_, &size_);
    if (!memory)
        throw std::runtime_error("cannot open a memory stream for the library's messages");
    stdout = memory;
}

LibraryReports::~LibraryReports()
{
    std::fclose(stdout);
    stdout = data_;
    std::free(text_);
}

std::string LibraryReports::printed()
{
    // open_memstream brings text_ and size_ up to date only on a flush or close.
    std::fflush(stdout);
    std::string text(text_ ? text_ : "", size_);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}
