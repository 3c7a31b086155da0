// Writing a stream of draws as text, CSV or JSON, one draw at a time, with
// every write checked.
#ifndef VARIATES_TOOLS_OUTPUT_H
#define VARIATES_TOOLS_OUTPUT_H

#include <cstdio>
#include <stdexcept>
#include <string>

// A write that failed (a full disk, a pipe closed by its reader): the run
// stops at once rather than drawing on with its output lost.
class output_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Output {
public:
    explicit Output(FILE *file) : file_(file) {}
    void put(const char *text);
    void print(const char *format, ...) __attribute__((format(printf, 2, 3)));
    void flush();

private:
    FILE *file_;
};

// What one draw yields: a number, a vector of `columns` numbers, or a matrix
// of `rows` rows of `columns` numbers.
enum class Shape { number, vector, matrix };

enum class Format { text, csv, json };

class Writer {
public:
    Writer(Output &out, Format format, Shape shape, int rows, int columns);
    void begin();
    // Writes one draw: rows * columns values, row after row.
    void draw(const double *values);
    void end();

private:
    void row(const double *values);
    void separator(const char *text, bool first);

    Output &out_;
    Format format_;
    Shape shape_;
    int rows_, columns_;
    long long draws_ = 0;
};

#endif
