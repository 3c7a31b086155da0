// The library reports a failed draw (an inverse Wishart matrix that does not
// factor) with its error line on standard output. While the tool draws, C's
// stdout is a memory stream instead, so that such a line never lands among
// the data and the draw that caused it is known; the data go to the stream
// that stdout was.
#ifndef VARIATES_TOOLS_REPORTS_H
#define VARIATES_TOOLS_REPORTS_H

#include <cstddef>
#include <cstdio>
#include <string>

class LibraryReports {
public:
    LibraryReports();
    ~LibraryReports();
    LibraryReports(const LibraryReports &) = delete;
    LibraryReports &operator=(const LibraryReports &) = delete;

    // Where the data go: standard output as it was.
    FILE *data() const { return data_; }
    // What the library has printed so far, without its final newline.
    std::string printed();

private:
    FILE *data_;
    char *text_ = nullptr;
    std::size_t size_ = 0;
};

#endif
