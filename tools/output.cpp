/*
 * Formats draws on a stdio stream and turns a failed write into an output_error. Writer needs
 * begin() first, then draw() for each draw, then end(), which closes the JSON array and flushes.
 * Its running draw count decides where separators go between draws and numbers the matrices in
 * CSV.
 */
#include "output.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

// Reads errno, so it must be called straight after the write that failed.
[[noreturn]] void fail()
{
    throw output_error(std::string("cannot write the output: ") + std::strerror(errno));
}

}  // namespace

void Output::put(const char *text)
{
    if (std::fputs(text, file_) == EOF)
        fail();
}

void Output::print(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vfprintf(file_, format, arguments);
    va_end(arguments);
    if (written < 0)
        fail();
}

void Output::flush()
{
    // Writes are buffered and may fail only here; ferror also catches an error left by an earlier
    // write.
    if (std::fflush(file_) != 0 || std::ferror(file_))
        fail();
}

Writer::Writer(Output &out, Format format, Shape shape, int rows, int columns)
    : out_(out), format_(format), shape_(shape), rows_(rows), columns_(columns)
{
}

void Writer::begin()
{
    if (format_ == Format::json) {
        out_.put("[");
    } else if (format_ == Format::csv) {
        if (shape_ == Shape::number) {
            out_.put("x\n");
            return;
        }
        if (shape_ == Shape::matrix)
            out_.put("draw,");
        for (int j = 1; j <= columns_; ++j)
            out_.print(j == 1 ? "x%d" : ",x%d", j);
        out_.put("\n");
    }
}

void Writer::separator(const char *text, bool first)
{
    if (!first)
        out_.put(text);
}

// Seventeen significant digits give back the exact double; ints print plain.
void Writer::row(const double *values)
{
    const char *between = format_ == Format::text ? " " : format_ == Format::csv ? "," : ", ";
    // Single numbers stay bare in JSON, as in [1, 2], while one vector of two gives [[1, 2]].
    if (format_ == Format::json && shape_ != Shape::number)
        out_.put("[");
    for (int j = 0; j < columns_; ++j) {
        separator(between, j == 0);
        out_.print("%.17g", values[j]);
    }
    if (format_ == Format::json && shape_ != Shape::number)
        out_.put("]");
}

void Writer::draw(const double *values)
{
    // Counted before use, so the first draw is 1 both for the separators and in the CSV draw
    // column.
    ++draws_;
    if (format_ == Format::json) {
        separator(",\n ", draws_ == 1);
        if (shape_ == Shape::matrix)
            out_.put("[");
        for (int i = 0; i < rows_; ++i) {
            separator(", ", i == 0);
            // Widened before multiplying, so the offset cannot overflow int.
            row(values + static_cast<long long>(i) * columns_);
        }
        if (shape_ == Shape::matrix)
            out_.put("]");
        return;
    }
    // Text separates matrices by an empty line; CSV numbers them instead.
    if (format_ == Format::text && shape_ == Shape::matrix)
        separator("\n", draws_ == 1);
    for (int i = 0; i < rows_; ++i) {
        if (format_ == Format::csv && shape_ == Shape::matrix)
            out_.print("%lld,", draws_);
        row(values + static_cast<long long>(i) * columns_);
        out_.put("\n");
    }
}

void Writer::end()
{
    // With no draws at all this still completes an empty array, [].
    if (format_ == Format::json)
        out_.put("]\n");
    out_.flush();
}
