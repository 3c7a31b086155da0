// variates/failure.hpp: the library's error line, caught and turned into
// one exception.
//
// A few C functions report a failure by printing "ERROR at file <path> in
// line <n>" on standard output and going on. Parameters that pass the
// rules never make them print, except the inverse Wishart, whose drawn
// matrix can fail to factor in double precision. A front-end draws such a
// function inside a library_output guard: while it lives, C's stdout is a
// memory stream (glibc lets a program assign stdout, and the library's
// printf reads it), so no error line reaches the user's output, and check()
// throws library_error when one was printed. The tool, Python and R
// translate library_error into their own failure (exit status 1,
// numpy.linalg.LinAlgError, an R error).
#ifndef VARIATES_FAILURE_HPP
#define VARIATES_FAILURE_HPP

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace variates {

// A draw the library could not answer; what() says why in words.
class library_error : public std::runtime_error {
public:
    library_error(const std::string &why, std::string line) : std::runtime_error(why), line_(std::move(line)) {}
    // The error line as the library printed it, without its newline.
    const std::string &line() const { return line_; }

private:
    std::string line_;
};

namespace failure {

struct known_line {
    const char *text;
    const char *meaning;
};

// The error lines of the C interface and what each means to a caller whose
// parameters passed the rules.
inline constexpr known_line kKnownLines[] = {
    {"ERROR at file ../src/rng_mult_normal in line 66", "the dimension must be at least 1"},
    {"ERROR at file ../src/rng_mult_normal in line 104", "the dimension must be at least 1"},
    {"ERROR at file ../src/rng_wishart in line 100", "the triangle selector must be 121 or 122"},
    {"ERROR at file ../src/rng_invwishart in line 117",
     "a Wishart matrix drawn could not be inverted and factored in double precision "
     "(the scale or the degrees of freedom make it singular); the variates drawn are spent"},
};

// The exception for the first error line in text, if it holds one.
inline bool find_error(const std::string &text, std::string &line, std::string &meaning)
{
    for (const known_line &known : kKnownLines) {
        if (text.find(known.text) != std::string::npos) {
            line = known.text;
            meaning = known.meaning;
            return true;
        }
    }
    const std::size_t at = text.find("ERROR at file ");
    if (at == std::string::npos)
        return false;
    line = text.substr(at, text.find('\n', at) - at);
    meaning = "the library reported a failure";
    return true;
}

}  // namespace failure

// While it lives, what the library prints goes to memory; data() is where
// standard output went before, for a caller that writes its own results.
class library_output {
public:
    library_output() : data_(stdout)
    {
        std::fflush(stdout);
        FILE *memory = open_memstream(&text_, &size_);
        if (!memory)
            throw std::runtime_error("cannot open a memory stream for the library's messages");
        stdout = memory;
    }
    library_output(const library_output &) = delete;
    library_output &operator=(const library_output &) = delete;

    // Restores standard output and passes on whatever was printed that was
    // not an error line (nothing, from the library).
    ~library_output()
    {
        std::fflush(stdout);
        const std::string rest = text_ ? std::string(text_, size_) : std::string();
        std::fclose(stdout);
        stdout = data_;
        std::free(text_);
        if (!rest.empty() && rest.find("ERROR at file ") == std::string::npos)
            std::fputs(rest.c_str(), stdout);
    }

    FILE *data() const { return data_; }

    // Throws library_error if the library has printed an error line.
    void check()
    {
        std::fflush(stdout);
        if (size_ == 0)
            return;
        const std::string text(text_, size_);
        std::string line, meaning;
        if (failure::find_error(text, line, meaning))
            throw library_error(meaning, line);
    }

private:
    FILE *data_;
    char *text_ = nullptr;
    std::size_t size_ = 0;
};

// f() inside a guard: its value, or library_error.
template <class F> auto with_library_output_checked(F f)
{
    library_output guard;
    if constexpr (std::is_void_v<decltype(f())>) {
        f();
        guard.check();
    } else {
        auto result = f();
        guard.check();
        return result;
    }
}

}  // namespace variates

#endif  // VARIATES_FAILURE_HPP
