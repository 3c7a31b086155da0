// The one answer to failure: every function of the module returns through
// answer(), which turns the C++ layer's exceptions into Python's.
//
//   variates::parameter_error  ValueError, or OverflowError for an infinite
//                              end of a range (NumPy's uniform(0, inf))
//   variates::library_error    numpy.linalg.LinAlgError
//   variates::state_error      ValueError (a state the library refuses)
//   std::bad_alloc             MemoryError
#ifndef VARIATES_PYTHON_ERRORS_HPP
#define VARIATES_PYTHON_ERRORS_HPP

#include <pybind11/pybind11.h>

#include <new>
#include <stdexcept>

#include "variates/failure.hpp"
#include "variates/rules.hpp"
#include "variates/stream.hpp"

namespace variates_python {

namespace py = pybind11;

// numpy.linalg.LinAlgError, looked up once when the module loads.
inline PyObject *&linalg_error()
{
    static PyObject *type = nullptr;
    return type;
}

// body() as a new reference, or nullptr with the Python error set.
template <typename Body>
PyObject *answer(Body body) noexcept
{
    try {
        return body().release().ptr();
    } catch (py::error_already_set &e) {
        e.restore();
    } catch (const py::builtin_exception &e) {
        e.set_error();
    } catch (const variates::parameter_error &e) {
        PyErr_SetString(e.overflow() ? PyExc_OverflowError : PyExc_ValueError, e.what());
    } catch (const variates::library_error &e) {
        PyErr_SetString(linalg_error(), e.what());
    } catch (const variates::state_error &e) {
        PyErr_SetString(PyExc_ValueError, e.what());
    } catch (const std::bad_alloc &) {
        PyErr_NoMemory();
    } catch (const std::exception &e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    return nullptr;
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_ERRORS_HPP
