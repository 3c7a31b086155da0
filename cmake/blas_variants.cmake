# The BLAS and LAPACK a test or benchmark program can be pinned to, whatever
# update-alternatives makes the system libblas.so.3 and liblapack.so.3:
#   reference: Debian's reference BLAS (with CBLAS) and LAPACK, which live in
#              the blas and lapack subdirectories of the multiarch library
#              directory; CMake's build-tree RPATH names those directories,
#              so the loader takes them before the system alternative;
#   openblas:  libopenblas, which carries CBLAS and LAPACK in one library.
include_guard(GLOBAL)

find_library(VARIATES_REFERENCE_BLAS NAMES blas
             PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
             PATH_SUFFIXES lib/${CMAKE_LIBRARY_ARCHITECTURE}/blas NO_DEFAULT_PATH)
find_library(VARIATES_REFERENCE_LAPACK NAMES lapack
             PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
             PATH_SUFFIXES lib/${CMAKE_LIBRARY_ARCHITECTURE}/lapack NO_DEFAULT_PATH)
find_library(VARIATES_OPENBLAS NAMES openblas)

# Links `target` to one BLAS variant ahead of the library's own -llapack
# -lblas, so that its symbols are the ones the library binds to.
function(variates_pin_blas target variant)
  if(variant STREQUAL "reference")
    if(NOT VARIATES_REFERENCE_BLAS OR NOT VARIATES_REFERENCE_LAPACK)
      message(FATAL_ERROR "reference BLAS/LAPACK not found (Debian: libblas-dev, liblapack-dev)")
    endif()
    set(libraries ${VARIATES_REFERENCE_LAPACK} ${VARIATES_REFERENCE_BLAS})
  elseif(variant STREQUAL "openblas")
    if(NOT VARIATES_OPENBLAS)
      message(FATAL_ERROR "OpenBLAS not found (Debian: libopenblas-dev)")
    endif()
    set(libraries ${VARIATES_OPENBLAS})
  else()
    message(FATAL_ERROR "unknown BLAS variant ${variant}")
  endif()
  # Needed even where the toolchain links --as-needed: the program itself
  # calls none of these, the library does, and a library dropped here would
  # be loaded later from the system alternative.
  target_link_libraries(${target} PRIVATE
    -Wl,--push-state,--no-as-needed ${libraries} -Wl,--pop-state)
endfunction()
