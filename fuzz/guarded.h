// Caller arrays with guard zones on both sides, so that a write outside the
// array (or a write at all, where none is allowed) is seen even when it lands
// inside the allocation.
#ifndef VARIATES_FUZZ_GUARDED_H
#define VARIATES_FUZZ_GUARDED_H

#include <cstddef>
#include <cstring>
#include <vector>

template <typename T>
class Guarded {
public:
    static constexpr std::size_t kGuard = 16;

    explicit Guarded(std::size_t count) : count_(count), storage_(count + 2 * kGuard)
    {
        std::memset(storage_.data(), 0xA5, storage_.size() * sizeof(T));
        initial_ = storage_;
    }

    T *data() { return storage_.data() + kGuard; }
    T &operator[](std::size_t i) { return data()[i]; }
    std::size_t count() const { return count_; }

    // Sets the array's own entries (not the guards) and remembers them.
    void set(std::size_t i, T value)
    {
        data()[i] = value;
        initial_[i + kGuard] = value;
    }

    bool guards_intact() const
    {
        const std::size_t bytes = kGuard * sizeof(T);
        const std::size_t tail = kGuard + count_;
        return std::memcmp(storage_.data(), initial_.data(), bytes) == 0 &&
               std::memcmp(storage_.data() + tail, initial_.data() + tail, bytes) == 0;
    }

    bool untouched() const
    {
        return std::memcmp(storage_.data(), initial_.data(), storage_.size() * sizeof(T)) == 0;
    }

private:
    std::size_t count_;
    std::vector<T> storage_;
    std::vector<T> initial_;
};

#endif
