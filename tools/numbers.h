// Strict decimal reading of the numbers on the command line, the same for
// every option of every subcommand. A refusal is a variates::parameter_error
// naming the option, like the refusals of the parameter rules.
#ifndef VARIATES_TOOLS_NUMBERS_H
#define VARIATES_TOOLS_NUMBERS_H

#include <string>
#include <vector>

// A decimal number: an optional sign, digits with an optional decimal point,
// an optional exponent (2.5, -1e-3, .5, 1E6), or inf, infinity or nan in any
// case. Refused: empty text, spaces, hexadecimal, trailing characters,
// finite numbers beyond the range of a double, and numbers other than 0
// too small for a double, which would read as 0 (1e-400).
double read_real(const std::string &text, const std::string &name);

// A whole number: digits read exactly (010 is ten), or a decimal number
// whose value is whole (1e6, 2.0). Refused beyond the range of long long.
long long read_whole(const std::string &text, const std::string &name);

// The numbers of a list option: each text holds one number or several
// separated by commas ("1,2" "3"); an empty entry is refused.
std::vector<double> read_reals(const std::vector<std::string> &texts, const std::string &name);

#endif
