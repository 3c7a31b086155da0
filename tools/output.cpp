#include "output.h"

#include <cmath>
#include <cstdio>

namespace {

// Seventeen significant digits give back the exact double; ints print plain.
void number(double x, Format format)
{
    if (format == Format::json && !std::isfinite(x))
        std::fputs("null", stdout);
    else
        std::printf("%.17g", x);
}

}  // namespace

Format parse_format(const std::string &name)
{
    if (name == "csv")
        return Format::csv;
    if (name == "json")
        return Format::json;
    return Format::text;
}

Writer::Writer(Format format, Shape shape, int rows, int columns)
    : format_(format), shape_(shape), rows_(rows), columns_(columns)
{
}

void Writer::begin()
{
    if (format_ == Format::json) {
        std::fputs("[", stdout);
    } else if (format_ == Format::csv) {
        if (shape_ == Shape::number) {
            std::fputs("x\n", stdout);
            return;
        }
        if (shape_ == Shape::matrix)
            std::fputs("draw,", stdout);
        for (int j = 1; j <= columns_; ++j)
            std::printf(j == 1 ? "x%d" : ",x%d", j);
        std::fputs("\n", stdout);
    }
}

void Writer::separator(const char *text, bool first)
{
    if (!first)
        std::fputs(text, stdout);
}

void Writer::row(const double *values)
{
    const char *between = format_ == Format::text ? " " : format_ == Format::csv ? "," : ", ";
    if (format_ == Format::json && shape_ != Shape::number)
        std::fputs("[", stdout);
    for (int j = 0; j < columns_; ++j) {
        separator(between, j == 0);
        number(values[j], format_);
    }
    if (format_ == Format::json && shape_ != Shape::number)
        std::fputs("]", stdout);
}

void Writer::draw(const double *values)
{
    ++draws_;
    if (format_ == Format::json) {
        separator(",\n ", draws_ == 1);
        if (shape_ == Shape::matrix)
            std::fputs("[", stdout);
        for (int i = 0; i < rows_; ++i) {
            separator(", ", i == 0);
            row(values + static_cast<long long>(i) * columns_);
        }
        if (shape_ == Shape::matrix)
            std::fputs("]", stdout);
        return;
    }
    // Text separates matrices by an empty line; CSV numbers them instead.
    if (format_ == Format::text && shape_ == Shape::matrix)
        separator("\n", draws_ == 1);
    for (int i = 0; i < rows_; ++i) {
        if (format_ == Format::csv && shape_ == Shape::matrix)
            std::printf("%lld,", draws_);
        row(values + static_cast<long long>(i) * columns_);
        std::fputs("\n", stdout);
    }
}

void Writer::end()
{
    if (format_ == Format::json)
        std::fputs("]\n", stdout);
    std::fflush(stdout);
}
