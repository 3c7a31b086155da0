// A fixed-seed stream reduced to one number: the digest of the bits of every
// result, in order, so that a change in any result, however small, shows.
#ifndef VARIATES_TESTS_STREAM_DIGEST_H
#define VARIATES_TESTS_STREAM_DIGEST_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// FNV-1a over the bytes of every value added.
class Digest {
public:
    void add(double x) { add_bytes(&x, sizeof x); }
    void add(int k) { add_bytes(&k, sizeof k); }
    template <class T>
    void add(const std::vector<T> &values)
    {
        for (const T &v : values)
            add(v);
    }
    std::uint64_t value() const { return hash_; }

private:
    void add_bytes(const void *data, std::size_t size)
    {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3u;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// Adds the results of `calls` calls of a generator of one double or one int.
template <class Draw>
std::function<void(Digest &)> repeat_calls(long calls, Draw draw)
{
    return [calls, draw](Digest &d) {
        for (long i = 0; i < calls; ++i)
            d.add(draw());
    };
}

#endif
