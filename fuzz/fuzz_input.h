// Decodes the fuzzer's bytes into arguments: doubles of every kind (any bit
// pattern, the special values, ordinary magnitudes) and ints of every kind,
// with sizes capped to the buffers the harness owns.
#ifndef VARIATES_FUZZ_INPUT_H
#define VARIATES_FUZZ_INPUT_H

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// Reads a byte buffer front to back and turns it into typed values. Each read goes through raw or
// take, which move data_ and shrink size_ together, so the order of calls decides which bytes feed
// which value. real and integer spend one byte on choosing a kind of value and more on the value
// itself. Reading past the end is allowed and yields zeros, so an input of any length decodes
// fully.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T raw()
    {
        T value{};
        // With fewer bytes left than T needs, only those are copied and the rest of value stays
        // zero; an empty input gives 0.
        const std::size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

    std::uint8_t byte() { return raw<std::uint8_t>(); }

    // Consumes `text` with its terminating NUL when the input starts with them.
    bool take(const char *text)
    {
        // Counting the NUL stops a name from matching a longer one it begins: simul_mult_normal
        // does not take simul_mult_normal_zero_mean. A miss consumes nothing, so the caller can
        // try another name.
        const std::size_t n = std::strlen(text) + 1;
        if (size_ < n || std::memcmp(data_, text, n) != 0)
            return false;
        data_ += n;
        size_ -= n;
        return true;
    }

    double real()
    {
        // Some entries sit beside documented switches of method: 4.99 and 5.0 around the Poisson
        // limit 5, 708 and 710 around 708.4. One byte picks the entry, so entries past 256 would
        // be out of reach.
        static const double special[] = {0.0,
                                         -0.0,
                                         1.0,
                                         -1.0,
                                         0.5,
                                         2.0,
                                         5.0,
                                         4.99,
                                         37.7,
                                         38.0,
                                         708.0,
                                         710.0,
                                         745.0,
                                         1e3,
                                         1e6,
                                         1e9,
                                         1e12,
                                         1e300,
                                         DBL_MAX,
                                         DBL_MIN,
                                         DBL_TRUE_MIN,
                                         -DBL_MAX,
                                         1.0 - DBL_EPSILON,
                                         1.0 + DBL_EPSILON,
                                         0x1p-1022,
                                         2147483647.0,
                                         2147483648.0,
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN(),
                                         -std::numeric_limits<double>::quiet_NaN()};
        switch (byte() % 4) {
        case 0:
            return raw<double>();
        case 1:
            return special[byte() % (sizeof special / sizeof special[0])];
        case 2:
            // Eighths from -16 to 15.875.
            return raw<std::int8_t>() / 8.0;
        default:
            // The remainder keeps its sign, so the exponent runs from -15 to 15 and the magnitude
            // stays within 2^30.
            return raw<std::int16_t>() * std::ldexp(1.0, raw<std::int8_t>() % 16);
        }
    }

    int integer()
    {
        static const int special[] = {0,           1,           -1,   2,    INT_MAX, INT_MIN,
                                      INT_MAX - 1, INT_MIN + 1, 1022, 1023, 1 << 20};
        switch (byte() % 3) {
        case 0:
            return raw<int>();
        case 1:
            return special[byte() % (sizeof special / sizeof special[0])];
        default:
            return raw<std::int8_t>();
        }
    }

    // Any int, but never more than cap: a caller keeps sizes within the
    // arrays it passes.
    int size(int cap)
    {
        const int value = integer();
        // Negative values pass unchanged, so callers allocate for max(n, 1). With cap 12, 30
        // becomes 30 % 13 = 4. cap must be at least 0 and below INT_MAX, or cap + 1 fails.
        return value > cap ? value % (cap + 1) : value;
    }

private:
    // Borrowed from the caller, which must keep the bytes alive while this object reads.
    const std::uint8_t *data_;
    std::size_t size_;
};

#endif
