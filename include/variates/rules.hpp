// variates/rules.hpp: the kinds of parameter rule, each written once.
//
// The C functions take what they are given and answer as their header
// comments say (a NaN, a bound, an error line). The front-ends instead refuse,
// before anything is drawn, whatever does not ask for the law the user means.
// Every parameter of the family table (variates/families.hpp) names one rule
// kind from here; a rule is a test on the value and a fixed text, and the
// text only becomes an exception, parameter_error, when the test fails, so a
// call whose parameters hold builds no string at all.
#ifndef VARIATES_RULES_HPP
#define VARIATES_RULES_HPP

#include <climits>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace variates {

// A parameter outside what its distribution allows. what() reads
// "<parameter> <rule>", e.g. "shape must be finite and greater than 0".
// overflow(): the value is beyond what the range can hold (an infinite end),
// which NumPy reports as OverflowError rather than ValueError.
class parameter_error : public std::invalid_argument {
public:
    parameter_error(const std::string &parameter, const std::string &rule, bool overflow = false)
        : std::invalid_argument(parameter + " " + rule),
          parameter_(parameter),
          rule_(rule),
          overflow_(overflow)
    {
    }
    const std::string &parameter() const { return parameter_; }
    const std::string &rule() const { return rule_; }
    bool overflow() const { return overflow_; }

private:
    std::string parameter_;
    std::string rule_;
    bool overflow_;
};

namespace rules {

// How far a probability vector's sum may stray from 1: the square root of
// the double epsilon, as NumPy allows.
inline constexpr double kProbabilitySumTolerance = 1.4901161193847656e-08;

// Poisson means up to 2^30 keep every count that occurs far below INT_MAX.
inline constexpr double kLargestPoissonMean = 1073741824.0;

// The kinds of rule for one number.
enum class rule : unsigned char {
    none,                 // anything, NaN included
    number,               // not NaN; infinities allowed (bounds of a truncation)
    finite,               // a finite number
    end,                  // a finite end of a range: an infinite one overflows it
    positive,             // finite and above 0
    rate,                 // above 0, +inf allowed (the rate of a scale 0)
    non_negative,         // finite and not negative; -0.0 counts as negative
    probability,          // in [0, 1]
    success_probability,  // in (0, 1]: a success must be possible
    whole_int,            // a whole number that fits a C int
    count,                // a whole number in 0..INT_MAX
    positive_count,       // a whole number in 1..INT_MAX
    poisson_mean,         // non_negative and at most 2^30
    seed,                 // a whole number in -2^31..2^32 - 1: an int or srand()'s unsigned
    whole,                // a finite whole number (degrees of freedom)
};

// -0.0 is not a valid scale: NumPy refuses it, and it would mirror the law.
inline bool not_negative(double x)
{
    return x >= 0 && !std::signbit(x);
}

inline bool is_whole(double x)
{
    return std::isfinite(x) && x == std::floor(x);
}

// Rules whose values are whole numbers: a front-end may read them as integers.
inline bool integral(rule r)
{
    return r == rule::whole_int || r == rule::count || r == rule::positive_count || r == rule::seed;
}

inline bool holds(rule r, double x)
{
    switch (r) {
    case rule::none:
        return true;
    case rule::number:
        return !std::isnan(x);
    case rule::finite:
    case rule::end:
        return std::isfinite(x);
    case rule::positive:
        return std::isfinite(x) && x > 0;
    case rule::rate:
        return x > 0;
    case rule::non_negative:
        return std::isfinite(x) && not_negative(x);
    case rule::probability:
        return x >= 0 && x <= 1;
    case rule::success_probability:
        return x > 0 && x <= 1;
    case rule::whole_int:
        return is_whole(x) && x >= INT_MIN && x <= INT_MAX;
    case rule::count:
        return is_whole(x) && x >= 0 && x <= INT_MAX;
    case rule::positive_count:
        return is_whole(x) && x >= 1 && x <= INT_MAX;
    case rule::poisson_mean:
        return std::isfinite(x) && not_negative(x) && x <= kLargestPoissonMean;
    case rule::seed:
        return is_whole(x) && x >= INT_MIN && x <= 4294967295.0;
    case rule::whole:
        return is_whole(x);
    }
    return false;
}

// What a value that fails the rule is told. Whole-number rules say first
// that the value must be whole, then the range.
inline const char *text(rule r, double x)
{
    switch (r) {
    case rule::none:
        return "";
    case rule::number:
        return "must be a number";
    case rule::finite:
    case rule::end:
        return "must be finite";
    case rule::positive:
        return "must be finite and greater than 0";
    case rule::rate:
        return "must be greater than 0";
    case rule::non_negative:
        return "must be finite and not negative";
    case rule::probability:
        return "must lie in [0, 1]";
    case rule::success_probability:
        return "must lie in (0, 1]";
    case rule::poisson_mean:
        return std::isfinite(x) && not_negative(x)
                   ? "must not exceed 2^30, so that counts fit a C int"
                   : "must be finite and not negative";
    case rule::whole_int:
        return is_whole(x) ? "must lie in -2147483648..2147483647" : "must be a whole number";
    case rule::count:
        return is_whole(x) ? "must lie in 0..2147483647" : "must be a whole number";
    case rule::positive_count:
        return is_whole(x) ? "must lie in 1..2147483647" : "must be a whole number";
    case rule::seed:
        return is_whole(x) ? "must lie in -2147483648..4294967295" : "must be a whole number";
    case rule::whole:
        return "must be a whole number";
    }
    return "is not allowed";
}

[[noreturn]] inline void refuse(const char *parameter, const std::string &why)
{
    throw parameter_error(parameter, why);
}

inline void require(bool holds, const char *parameter, const char *why)
{
    if (!holds)
        refuse(parameter, why);
}

inline void check(rule r, double x, const char *parameter)
{
    if (!holds(r, x))
        throw parameter_error(parameter, text(r, x), r == rule::end && std::isinf(x));
}

// ---- Rules between two numbers ----

enum class relation : unsigned char {
    ordered,     // second >= first (the ends of an interval)
    increasing,  // second > first
    truncation,  // ordered, and not one infinite point
    within,      // second <= first (a sample within its population)
};

inline bool holds(relation r, double first, double second)
{
    switch (r) {
    case relation::ordered:
        return second >= first;
    case relation::increasing:
        return second > first;
    case relation::truncation:
        return second >= first && !(std::isinf(first) && first == second);
    case relation::within:
        return second <= first;
    }
    return false;
}

// The refusal names the second parameter: "high must not be below low".
[[noreturn]] inline void refuse(relation r, double first, double second, const char *first_name,
                                const char *second_name)
{
    switch (r) {
    case relation::ordered:
        refuse(second_name, std::string("must not be below ") + first_name);
    case relation::increasing:
        refuse(second_name, std::string("must be above ") + first_name);
    case relation::truncation:
        if (second >= first)
            refuse(second_name, std::string("must not equal ") + first_name + " at infinity");
        refuse(second_name, std::string("must not be below ") + first_name);
    case relation::within:
        refuse(second_name, std::string("must not exceed ") + first_name);
    }
    refuse(second_name, "is not allowed");
}

inline void check(relation r, double first, double second, const char *first_name,
                  const char *second_name)
{
    if (!holds(r, first, second))
        refuse(r, first, second, first_name, second_name);
}

// ---- Rules for a vector ----

inline void check_each(rule r, const double *x, std::size_t count, const char *parameter,
                       const char *why)
{
    for (std::size_t i = 0; i < count; ++i)
        if (!holds(r, x[i]))
            refuse(parameter, why);
}

inline void finite_entries(const double *x, std::size_t count, const char *parameter)
{
    check_each(rule::finite, x, count, parameter, "must hold finite entries");
}

inline void non_negative_entries(const double *x, std::size_t count, const char *parameter)
{
    check_each(rule::non_negative, x, count, parameter, "must hold finite, non-negative entries");
}

// K >= 1 finite non-negative entries that add up to 1 within the tolerance.
inline void probabilities(const double *p, std::size_t K, const char *parameter)
{
    require(K >= 1, parameter, "needs at least one probability");
    require(K <= static_cast<std::size_t>(INT_MAX), parameter, "has too many entries for a C int");
    double total = 0.0;
    for (std::size_t k = 0; k < K; ++k) {
        require(std::isfinite(p[k]) && p[k] >= 0, parameter,
                "must hold finite, non-negative entries");
        total += p[k];
    }
    require(std::fabs(total - 1.0) <= kProbabilitySumTolerance, parameter, "must add up to 1");
}

inline void length(std::size_t actual, std::size_t expected, const char *parameter,
                   const char *what)
{
    if (actual != expected)
        refuse(parameter, std::string("needs ") + what);
}

// A count of values the C interface takes as an int.
inline int int_size(std::size_t n, const char *parameter)
{
    require(n <= static_cast<std::size_t>(INT_MAX), parameter, "has too many values for a C int");
    return static_cast<int>(n);
}

// The 32 bits of a seed that passed rule::seed, as setseedrng takes them:
// seeds above INT_MAX come back negative.
inline int seed_bits(double seed)
{
    return static_cast<int>(static_cast<unsigned int>(static_cast<long long>(seed)));
}

}  // namespace rules
}  // namespace variates

#endif  // VARIATES_RULES_HPP
