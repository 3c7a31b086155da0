/*
 * Checks the whole spelling of a number before the C library converts it, because strtod alone
 * would accept leading spaces, hexadecimal and trailing characters. The small scanners share a
 * position that each moves past what it recognises; apart from inf, infinity and nan, a text
 * passes only when the position reaches its end. read_whole falls back on read_real for texts that
 * are not plain integers, and read_reals hands it each comma-separated entry.
 */
#include "numbers.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <strings.h>

#include "variates_checks.hpp"

namespace {

using variates::checks::require;

bool digits(const std::string &text, std::size_t &at)
{
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    return at > start;
}

void sign(const std::string &text, std::size_t &at)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
}

bool is_integer(const std::string &text)
{
    std::size_t at = 0;
    sign(text, at);
    return digits(text, at) && at == text.size();
}

bool is_decimal(const std::string &text)
{
    std::size_t at = 0;
    sign(text, at);
    const char *rest = text.c_str() + at;
    if (strcasecmp(rest, "inf") == 0 || strcasecmp(rest, "infinity") == 0 ||
        strcasecmp(rest, "nan") == 0)
        return true;
    bool mantissa = digits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        // digits() stands first so that it runs even when digits came before the point: 5. and .5
        // pass, a lone point does not.
        mantissa = digits(text, at) || mantissa;
    }
    if (!mantissa)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        sign(text, at);
        if (!digits(text, at))
            return false;
    }
    return at == text.size();
}

void require_text(const std::string &text, const std::string &name)
{
    require(!text.empty(), name, "needs a value, not an empty text");
}

}  // namespace

double read_real(const std::string &text, const std::string &name)
{
    require_text(text, name);
    require(is_decimal(text), name,
            "must be a decimal number such as 2.5, -1e-3 or inf, not '" + text + "'");
    // Past the checks above, only inf, infinity and nan end in a letter.
    const bool named = std::isalpha(static_cast<unsigned char>(text.back()));
    // strtod sets errno on a range error but does not clear it on success.
    errno = 0;
    const double x = std::strtod(text.c_str(), nullptr);
    const bool out_of_range = errno == ERANGE;
    // 1e999 converts to infinity and is refused here, while a typed inf passes.
    require(named || std::isfinite(x), name,
            "must lie within the range of a double (about 1.8e308), not " + text);
    // ERANGE with 0: the text is not zero, but its value lies below half the
    // least subnormal, and 1e-400 must not pass for 0. Subnormals are kept.
    require(!(out_of_range && x == 0.0), name,
            "must be 0 or at least about 4.9e-324 in size, the least double above 0, not " + text);
    return x;
}

long long read_whole(const std::string &text, const std::string &name)
{
    const std::string too_large = "must not exceed " + std::to_string(LLONG_MAX);
    // Plain integers bypass the double, which would round 9007199254740993 to 9007199254740992.
    if (is_integer(text)) {
        errno = 0;
        const long long value = std::strtoll(text.c_str(), nullptr, 10);
        // strtoll clamps on overflow, so only errno tells a clamped result from LLONG_MAX typed in
        // full.
        require(errno != ERANGE, name,
                text[0] == '-' ? "must not be below " + std::to_string(LLONG_MIN) : too_large);
        return value;
    }
    const double x = read_real(text, name);
    // Infinity equals its own floor, so isfinite has to refuse it.
    require(std::isfinite(x) && x == std::floor(x), name, "must be a whole number");
    // 2^63 is the first double beyond long long; -2^63 is its least value.
    require(x < 9223372036854775808.0, name, too_large);
    // Both bounds come before the cast, which is undefined for a value outside long long.
    require(x >= -9223372036854775808.0, name, "must not be below " + std::to_string(LLONG_MIN));
    return static_cast<long long>(x);
}

std::vector<double> read_reals(const std::vector<std::string> &texts, const std::string &name)
{
    std::vector<double> values;
    for (const std::string &text : texts) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = text.find(',', start);
            const std::string item =
                text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // For "1," the second search starts at the end of the text and yields an empty entry,
            // refused here.
            require(!item.empty(), name, "must not have an empty entry");
            values.push_back(read_real(item, name));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    return values;
}
