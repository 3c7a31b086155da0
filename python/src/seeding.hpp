// What a seed means to the module: the stream a Generator, seed(s) and
// default_rng(s) start.
//
//   an int s           the stream a fresh C program has after setseedrng(s),
//                      the pair cache empty; its children are spawned from
//                      SeedSequence(s's 32 bits)
//   None               a fresh numpy.random.SeedSequence(), from the
//                      operating system's entropy
//   a SeedSequence     (or anything with entropy and spawn_key) the stream
//                      derived from its words, as variates_derive_state
//                      makes it; what NumPy's SeedSequence(entropy,
//                      spawn_key=key).generate_state gives
//   anything else      SeedSequence(seed), as NumPy takes a list of ints
#ifndef VARIATES_PYTHON_SEEDING_HPP
#define VARIATES_PYTHON_SEEDING_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <climits>
#include <vector>

#include "arrays.hpp"
#include "variates/rules.hpp"
#include "variates/stream.hpp"

namespace variates_python {

// numpy.random.SeedSequence, looked up once when the module loads.
inline PyObject *&seed_sequence_type()
{
    static PyObject *type = nullptr;
    return type;
}

inline py::object seed_sequence(py::handle entropy)
{
    return py::reinterpret_borrow<py::object>(seed_sequence_type())(entropy);
}

inline py::object fresh_seed_sequence()
{
    return py::reinterpret_borrow<py::object>(seed_sequence_type())();
}

// The 32-bit words NumPy's SeedSequence reads from an entropy or a spawn
// key: an int as its little-endian words (0 as one word), a sequence as
// the words of its items in turn.
inline void append_words(py::handle x, std::vector<unsigned int> &words)
{
    if (PyFloat_Check(x.ptr()) || py::isinstance(x, py::module_::import("numpy").attr("inexact")))
        throw py::type_error("seed must be integer");
    if (!is_integer(x)) {
        for (py::handle item : py::reinterpret_borrow<py::iterable>(x))
            append_words(item, words);
        return;
    }
    auto n = py::reinterpret_steal<py::object>(PyNumber_Index(x.ptr()));
    if (!n)
        throw py::error_already_set();
    const py::int_ zero(0), mask(0xffffffffu), shift(32);
    if (n < zero)
        fail("expected non-negative integer");
    do {
        words.push_back((n & mask).cast<unsigned int>());
        n = n >> shift;
    } while (n > zero);
}

// The stream derived from a SeedSequence's words. Its pool must be NumPy's
// default of 4 words, which the library's mixing assumes.
inline variates::stream derived_stream(py::handle seed_seq)
{
    if (py::hasattr(seed_seq, "pool_size") && seed_seq.attr("pool_size").cast<long long>() != 4)
        fail("the SeedSequence's pool_size must be 4, NumPy's default");
    std::vector<unsigned int> entropy, key;
    append_words(seed_seq.attr("entropy"), entropy);
    append_words(seed_seq.attr("spawn_key"), key);
    if (entropy.empty())  // NumPy mixes no words as it mixes one word 0
        entropy.push_back(0);
    if (entropy.size() > INT_MAX || key.size() > INT_MAX)
        fail("the SeedSequence has too many words");
    return variates::stream::derived(entropy, key);
}

// A seed as a stream and the SeedSequence its children are spawned from.
struct seeding {
    variates::stream stream;
    py::object seed_seq;
};

inline bool has_seed_sequence_words(py::handle seed)
{
    return py::hasattr(seed, "entropy") && py::hasattr(seed, "spawn_key");
}

inline seeding seeding_of(PyObject *seed)
{
    if (!seed || seed == Py_None) {
        py::object seed_seq = fresh_seed_sequence();
        return {derived_stream(seed_seq), seed_seq};
    }
    if (is_integer(seed)) {
        const double value = index_value(seed);
        variates::rules::check(variates::rules::rule::seed, value, "seed");
        const int bits = variates::rules::seed_bits(value);
        return {variates::stream(bits), seed_sequence(py::int_(static_cast<unsigned int>(bits)))};
    }
    py::object seed_seq = has_seed_sequence_words(seed) ? py::reinterpret_borrow<py::object>(seed)
                                                        : seed_sequence(seed);
    return {derived_stream(seed_seq), seed_seq};
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_SEEDING_HPP
