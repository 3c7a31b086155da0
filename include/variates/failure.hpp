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
// numpy.linalg.LinAlgError, an R error). A host whose checks refuse code
// that names C's stdout (R's package checks do) takes the
// library_descriptor_output guard instead, which catches the same lines at
// file descriptor 1.
#ifndef VARIATES_FAILURE_HPP
#define VARIATES_FAILURE_HPP

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <sys/mman.h>
#include <unistd.h>

namespace variates {

// A draw the library could not answer; what() says why in words.
class library_error : public std::runtime_error {
public:
    library_error(const std::string &why, std::string line)
        : std::runtime_error(why), line_(std::move(line))
    {
    }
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

// Throws library_error if text holds an error line.
inline void check_printed(const std::string &text)
{
    std::string line, meaning;
    if (find_error(text, line, meaning))
        throw library_error(meaning, line);
}

// What a guard passes on to standard output when it ends: text the library
// printed that holds no error line (none, today).
inline bool passed_on(const std::string &text)
{
    return !text.empty() && text.find("ERROR at file ") == std::string::npos;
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
        if (failure::passed_on(rest))
            std::fputs(rest.c_str(), stdout);
    }

    FILE *data() const { return data_; }

    // Throws library_error if the library has printed an error line.
    void check()
    {
        std::fflush(stdout);
        if (size_ == 0)
            return;
        failure::check_printed(std::string(text_, size_));
    }

private:
    FILE *data_;
    char *text_ = nullptr;
    std::size_t size_ = 0;
};

// The same guard one level down, for a host that may not name C's stdout:
// while it lives, file descriptor 1 is a file in memory, so the library's
// printf lands there whatever stdout is. Every C stream is flushed on the
// way in, so that the host's own output keeps its place, and before each
// look at the file, so that a line still in stdout's buffer is there.
class library_descriptor_output {
public:
    library_descriptor_output()
    {
        std::fflush(nullptr);
        saved_ = dup(1);  // -1 when descriptor 1 is closed: it is closed again at the end
        memory_ = memfd_create("variates-library-output", MFD_CLOEXEC);
        if (memory_ < 0 || dup2(memory_, 1) < 0) {
            if (memory_ >= 0)
                close(memory_);
            if (saved_ >= 0)
                close(saved_);
            throw std::runtime_error(
                "cannot point standard output at a memory file for the library's messages");
        }
    }
    library_descriptor_output(const library_descriptor_output &) = delete;
    library_descriptor_output &operator=(const library_descriptor_output &) = delete;

    ~library_descriptor_output()
    {
        std::fflush(nullptr);
        const std::string rest = printed();
        if (saved_ >= 0) {
            dup2(saved_, 1);
            close(saved_);
        } else {
            close(1);
        }
        close(memory_);
        if (failure::passed_on(rest)) {
            const ssize_t written = write(1, rest.data(), rest.size());
            static_cast<void>(written);  // a failed write has nowhere left to be told
        }
    }

    // Throws library_error if the library has printed an error line.
    void check()
    {
        std::fflush(nullptr);
        failure::check_printed(printed());
    }

private:
    std::string printed() const
    {
        const off_t size = lseek(memory_, 0, SEEK_END);
        std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        const ssize_t got = text.empty() ? 0 : pread(memory_, text.data(), text.size(), 0);
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return text;
    }

    int saved_ = -1;
    int memory_ = -1;
};

// f() inside a guard: its value, or library_error.
template <class F>
auto with_library_output_checked(F f)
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
