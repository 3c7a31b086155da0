// The docstring of a family's function: a skeleton made from the table
// (the signature with the defaults as Python shows them, what a draw is,
// one line per parameter, the C functions called) and then the prose of
// docstrings.hpp.
#ifndef VARIATES_PYTHON_HELP_TEXT_HPP
#define VARIATES_PYTHON_HELP_TEXT_HPP

#include <cctype>
#include <string>

#include "arguments.hpp"
#include "docstrings.hpp"
#include "variates/families.hpp"

namespace variates_python {

inline std::string help_line(const families::family &f, const argument &a)
{
    const std::string name = std::string("    ") + a.name + ": ";
    switch (a.parameter) {
    case kSize:
        return name + "None, an int or a tuple of ints: the shape of the draws, as in NumPy";
    case kReturnFactor:
        return name + "also return the lower factor of each matrix, as a second array";
    case kDtype:
        return name + "numpy.float64, or numpy.float32 for each variate rounded to float32";
    case kCheckValid:
        return name + "'warn', 'raise' or 'ignore', as NumPy takes it: a cov that is not positive "
                      "semi-definite "
                      "within tol is refused whichever";
    case kOut:
        return name + "None, or an array to fill (C-contiguous, aligned, of dtype): the shape of "
                      "the draws";
    case kOwn:
        return "";
    default:
        break;
    }
    const families::parameter &q = f.parameters[static_cast<std::size_t>(a.parameter)];
    if (q.kind == families::kind::flag)
        return name + "'lower' or 'upper': 'upper' when " + q.help;
    return name + q.help;
}

// The skeleton alone, for a family without prose.
inline std::string skeleton(const families::family &f, const signature &s)
{
    std::string summary = families::describe(f, families::front_end::python);
    if (!summary.empty())
        summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    std::string text = signature_line(s) + "\n\n" + summary + ".\n\nParameters:\n";
    for (const argument &a : s.arguments)
        text += help_line(f, a) + "\n";
    return text + "\nC functions: " + f.c_functions + "\n";
}

inline std::string help_text(const families::family &f, const signature &s)
{
    const char *prose = docs::prose_of(f.name);
    return prose ? skeleton(f, s) + "\n" + prose : skeleton(f, s);
}

// A Python-only function's docstring: its signature and its prose.
inline std::string help_text(const signature &s)
{
    const char *prose = docs::prose_of(s.function.c_str());
    return signature_line(s) + "\n\n" + (prose ? prose : "");
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_HELP_TEXT_HPP
