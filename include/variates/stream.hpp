// variates/stream.hpp: a stream of one's own.
//
// A variates::stream holds a whole stream state (the generator behind
// rand() and the normal pair cache, as variates_save_state writes it) and
// swaps it in around each call made through it: other callers of rand() in
// the process neither shift it nor are shifted by it, and each stream gives,
// call for call, exactly what a C program gets from the same start. Copying
// a stream copies its state; bytes() and from_bytes() save and restore it.
//
//     variates::stream s(42);                       // what setseedrng(42) gives, cache empty
//     double x = s([] { return variates::gamma(2.0, 1.0); });
//     std::vector<unsigned char> saved = s.bytes(); // a checkpoint
//
// Like the C functions, a stream is not thread-safe: serialise every call
// that draws, through streams or not.
#ifndef VARIATES_STREAM_HPP
#define VARIATES_STREAM_HPP

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../variates.h"

namespace variates {

// A state the library refused (corrupt, of another version or generator),
// or a generator it cannot reach. code() is the C function's code.
class state_error : public std::runtime_error {
public:
    explicit state_error(int code) : std::runtime_error(describe(code)), code_(code) {}
    int code() const { return code_; }

    static const char *describe(int code)
    {
        switch (code) {
        case VARIATES_STATE_TOO_SMALL:
            return "variates: the state is too short";
        case VARIATES_STATE_CORRUPT:
            return "variates: the state is corrupt (not a state, or damaged)";
        case VARIATES_STATE_VERSION:
            return "variates: the state was saved by another format version";
        case VARIATES_STATE_FOREIGN:
            return "variates: the state is of another generator than the one behind rand()";
        case VARIATES_STATE_UNSUPPORTED:
            return "variates: the generator behind rand() cannot be saved";
        case VARIATES_STATE_ARGUMENT:
            return "variates: a state function was given a bad argument";
        }
        return "variates: a state function failed";
    }

private:
    int code_;
};

namespace detail {

inline void state_call(int code)
{
    if (code != VARIATES_STATE_OK)
        throw state_error(code);
}

}  // namespace detail

class stream {
public:
    using bytes_type = std::vector<unsigned char>;

    // The state setseedrng(seed) gives a fresh program, the pair cache empty.
    explicit stream(int seed = 1)
    {
        detail::state_call(variates_seed_state(state_.data(), kSize, seed));
    }

    // A copy continues independently from where the stream is. A live
    // stream's own state is out in the generator: copy it outside a scope.
    stream(const stream &other) : state_(other.checked_state()) {}
    stream &operator=(const stream &other)
    {
        if (live_)
            throw std::logic_error("variates::stream: cannot assign to a live stream");
        state_ = other.checked_state();
        return *this;
    }

    // A derived stream: the generator filled from the root entropy and the
    // spawn key (a path of task indices) by NumPy's SeedSequence words.
    static stream derived(const std::vector<unsigned int> &entropy,
                          const std::vector<unsigned int> &key = {})
    {
        stream s(uninitialised{});
        detail::state_call(variates_derive_state(
            s.state_.data(), kSize, entropy.data(), static_cast<int>(entropy.size()),
            key.empty() ? nullptr : key.data(), static_cast<int>(key.size())));
        return s;
    }

    // 128 bits from the operating system, the entropy of a derived stream;
    // derived(entropy) makes the same stream again.
    static std::vector<unsigned int> fresh_entropy()
    {
        std::vector<unsigned int> words(4);
        unsigned char *at = reinterpret_cast<unsigned char *>(words.data());
        std::size_t left = words.size() * sizeof(unsigned int);
        while (left > 0) {
            const ssize_t got = getrandom(at, left, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                throw std::runtime_error("variates: the operating system gave no entropy");
            at += got;
            left -= static_cast<std::size_t>(got);
        }
        return words;
    }

    // A copy of the live stream (the process-wide one the C functions use).
    static stream live()
    {
        stream s(uninitialised{});
        detail::state_call(variates_save_state(s.state_.data(), kSize));
        return s;
    }

    // A saved stream again; throws state_error when the library refuses it.
    static stream from_bytes(const unsigned char *bytes, std::size_t size)
    {
        if (size < kSize)
            throw state_error(VARIATES_STATE_TOO_SMALL);
        // Checked by loading it once into the live stream and back.
        stream s(uninitialised{});
        std::copy(bytes, bytes + kSize, s.state_.begin());
        s.validate();
        return s;
    }
    static stream from_bytes(const bytes_type &bytes)
    {
        return from_bytes(bytes.data(), bytes.size());
    }

    bytes_type bytes() const
    {
        const auto &state = checked_state();
        return bytes_type(state.begin(), state.end());
    }

    // The live stream takes this stream's state (this one keeps a copy).
    void make_live() const
    {
        bytes_type copy = bytes();
        detail::state_call(variates_restore_state(copy.data(), kSize));
    }

    // While a scope lives, this stream is the live one; the stream that was
    // live is held and comes back when the scope ends, even by an exception.
    class scope {
    public:
        explicit scope(stream &s) : stream_(s)
        {
            if (s.live_)
                throw std::logic_error("variates::stream: the stream is live already");
            detail::state_call(variates_swap_state(s.state_.data(), kSize));
            s.live_ = true;
        }
        ~scope()
        {
            variates_swap_state(stream_.state_.data(), kSize);
            stream_.live_ = false;
        }
        scope(const scope &) = delete;
        scope &operator=(const scope &) = delete;

    private:
        stream &stream_;
    };

    // f() with this stream live: what f draws comes from this stream.
    template <class F>
    decltype(auto) operator()(F &&f)
    {
        scope live(*this);
        return std::forward<F>(f)();
    }

    friend bool operator==(const stream &a, const stream &b) { return a.state_ == b.state_; }

    static constexpr int kSize = VARIATES_STATE_SIZE;

private:
    struct uninitialised {};
    explicit stream(uninitialised) {}

    const std::array<unsigned char, VARIATES_STATE_SIZE> &checked_state() const
    {
        if (live_)
            throw std::logic_error(
                "variates::stream: the stream is live: its state is in the generator");
        return state_;
    }

    // A state of bytes: swapped in and out once, so the library checks it.
    void validate()
    {
        detail::state_call(variates_swap_state(state_.data(), kSize));
        variates_swap_state(state_.data(), kSize);
    }

    alignas(8) std::array<unsigned char, VARIATES_STATE_SIZE> state_{};
    bool live_ = false;
};

}  // namespace variates

#endif  // VARIATES_STREAM_HPP
