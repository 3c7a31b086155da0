// Writing a stream of draws as text, CSV or JSON, one draw at a time.
#ifndef VARIATES_TOOLS_OUTPUT_H
#define VARIATES_TOOLS_OUTPUT_H

#include <string>

// What one draw yields: a number, a vector of `columns` numbers, or a matrix
// of `rows` rows of `columns` numbers.
enum class Shape { number, vector, matrix };

enum class Format { text, csv, json };

class Writer {
public:
    Writer(Format format, Shape shape, int rows, int columns);
    void begin();
    // Writes one draw: rows * columns values, row after row.
    void draw(const double *values);
    void end();

private:
    void row(const double *values);
    void separator(const char *text, bool first);

    Format format_;
    Shape shape_;
    int rows_, columns_;
    long long draws_ = 0;
};

Format parse_format(const std::string &name);

#endif
