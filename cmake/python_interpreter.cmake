# variates_choose_python(<found>): picks the interpreter the Python package
# is built with and tested by, and sets <found> to whether there is one that
# can: it imports NumPy, has its development headers (Python.h) and
# pybind11's CMake files, from its own pybind11 module or installed for every
# interpreter (Debian's pybind11-dev).
#
# Python_EXECUTABLE given by the caller (setup.py gives its own interpreter)
# is taken as it stands, with its pybind11 module's CMake files if it has
# any. Otherwise the candidates, in this order:
#   1. the interpreter find_package(Python3) takes: an active virtual
#      environment first, then the first python3 on PATH. Someone who
#      activates an environment with NumPy and pybind11 means that one.
#   2. /usr/bin/python3, Debian's, whose NumPy and pybind11 come with the
#      packages scripts/install-deps.sh installs: a pyenv or virtualenv
#      python3 earlier on PATH often has neither.
# The first that can build the package is kept in the cache as
# Python_EXECUTABLE, for find_package(Python), and its pybind11 module's
# CMake directory, if it has one, in variates_pybind11_hint.
function(variates_choose_python found)
  # Prints the interpreter's pybind11 CMake directory, if it has one; fails
  # without NumPy or Python.h.
  set(probe [=[
import os, sys, sysconfig
try:
    import pybind11
    print(pybind11.get_cmake_dir(), end="")
except ImportError:
    pass
import numpy
if not os.path.exists(os.path.join(sysconfig.get_paths()["include"], "Python.h")):
    sys.exit(1)
]=])
  if(DEFINED Python_EXECUTABLE)
    execute_process(COMMAND ${Python_EXECUTABLE} -c "${probe}" OUTPUT_VARIABLE cmake_dir ERROR_QUIET)
    set(variates_pybind11_hint "${cmake_dir}" CACHE PATH "pybind11's CMake files of that interpreter")
    set(${found} ON PARENT_SCOPE)
    return()
  endif()
  find_package(Python3 QUIET COMPONENTS Interpreter)
  find_path(variates_shared_pybind11 pybind11Config.cmake
            PATH_SUFFIXES lib/cmake/pybind11 share/cmake/pybind11 DOC "pybind11's CMake files for every interpreter")
  foreach(candidate IN ITEMS ${Python3_EXECUTABLE} /usr/bin/python3)
    if(NOT EXISTS ${candidate})
      continue()
    endif()
    execute_process(COMMAND ${candidate} -c "${probe}" RESULT_VARIABLE status OUTPUT_VARIABLE cmake_dir
                    ERROR_QUIET)
    if(status EQUAL 0 AND (cmake_dir OR variates_shared_pybind11))
      message(STATUS "The Python package is built with ${candidate}")
      set(Python_EXECUTABLE ${candidate} CACHE FILEPATH "The interpreter the Python package is built with")
      set(variates_pybind11_hint "${cmake_dir}" CACHE PATH "pybind11's CMake files of that interpreter")
      set(${found} ON PARENT_SCOPE)
      return()
    endif()
    message(STATUS "Not building the Python package with ${candidate}: it lacks NumPy, Python.h or pybind11")
  endforeach()
  set(${found} OFF PARENT_SCOPE)
endfunction()
