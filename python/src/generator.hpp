// The Generator type: an object holding a stream of its own
// (variates::stream: the generator behind rand() and the normal pair
// cache, as 512 bytes) and the SeedSequence its children are spawned
// from. Its methods are the module's functions: module.cpp puts each
// definition on the type and, bound to the default generator, on the
// module, so that variates.normal() is the default generator's normal().
// Every draw swaps the object's stream in around the C calls
// (library_calls.hpp), so that each object gives, call for call, what a C
// program gets from the same start.
#ifndef VARIATES_PYTHON_GENERATOR_HPP
#define VARIATES_PYTHON_GENERATOR_HPP

#include <pybind11/pybind11.h>

#include <new>

#include "errors.hpp"
#include "seeding.hpp"
#include "variates/stream.hpp"

namespace variates_python {

struct generator_object {
    PyObject ob_base;
    variates::stream stream;
    PyObject *seed_seq;  // a strong reference, or nullptr before the first seeding
};

inline generator_object *generator_of(PyObject *self)
{
    return reinterpret_cast<generator_object *>(self);
}
inline variates::stream &stream_of(PyObject *self)
{
    return generator_of(self)->stream;
}

inline PyTypeObject *&generator_type()
{
    static PyTypeObject *type = nullptr;
    return type;
}

inline bool is_generator(py::handle x)
{
    return PyObject_TypeCheck(x.ptr(), generator_type()) != 0;
}

// The stream a new object holds until it is seeded: made once, copied.
inline const variates::stream &unseeded_stream()
{
    static const variates::stream *start = new variates::stream(1);
    return *start;
}

inline void reseed(PyObject *self, seeding s)
{
    generator_object *g = generator_of(self);
    g->stream = s.stream;
    PyObject *old = g->seed_seq;
    g->seed_seq = s.seed_seq.release().ptr();
    Py_XDECREF(old);
}

inline py::object seed_seq_of(PyObject *self)
{
    PyObject *seed_seq = generator_of(self)->seed_seq;
    return seed_seq ? py::reinterpret_borrow<py::object>(seed_seq) : py::object(py::none());
}

inline py::object new_generator(py::handle seed)
{
    return py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject *>(generator_type()))(seed);
}

// ---- The state ----

inline py::bytes state_of(PyObject *self)
{
    const variates::stream::bytes_type bytes = stream_of(self).bytes();
    return py::bytes(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

// A bytes-like state, checked by the library (ValueError when refused).
inline void restore_state(PyObject *self, PyObject *state)
{
    Py_buffer view;
    if (PyObject_GetBuffer(state, &view, PyBUF_SIMPLE) != 0)
        throw py::error_already_set();
    struct release {
        Py_buffer *view;
        ~release() { PyBuffer_Release(view); }
    } released{&view};
    stream_of(self) = variates::stream::from_bytes(static_cast<const unsigned char *>(view.buf),
                                                   static_cast<std::size_t>(view.len));
}

// ---- The type ----

inline PyObject *generator_new(PyTypeObject *type, PyObject *, PyObject *)
{
    PyObject *self = type->tp_alloc(type, 0);
    if (!self)
        return nullptr;
    generator_object *g = generator_of(self);
    new (&g->stream) variates::stream(unseeded_stream());
    g->seed_seq = nullptr;
    return self;
}

inline int generator_init(PyObject *self, PyObject *args, PyObject *kwargs)
{
    PyObject *seed = nullptr;
    static const char *names[] = {"seed", nullptr};
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "|O:Generator", const_cast<char **>(names),
                                     &seed))
        return -1;
    PyObject *done = answer([&] {
        reseed(self, seeding_of(seed));
        return py::none();
    });
    if (!done)
        return -1;
    Py_DECREF(done);
    return 0;
}

inline void generator_dealloc(PyObject *self)
{
    PyTypeObject *type = Py_TYPE(self);
    generator_object *g = generator_of(self);
    g->stream.~stream();
    Py_XDECREF(g->seed_seq);
    type->tp_free(self);
    Py_DECREF(type);
}

inline PyObject *generator_seed_seq(PyObject *self, void *)
{
    return seed_seq_of(self).release().ptr();
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_GENERATOR_HPP
