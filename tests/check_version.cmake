# Checks that every place reporting the version agrees with the public header:
# the pkg-config file and the CMake package version file as the build made
# them (the install copies them unchanged), the manual page and the Debian
# changelog's upstream version.
#   cmake -DSOURCE_DIR=<tree> -DBINARY_DIR=<build> -P check_version.cmake

function(header_macro name out)
  file(STRINGS ${SOURCE_DIR}/include/variates.h line REGEX "^#define ${name} ")
  string(REGEX REPLACE "^#define ${name} +\"?([^\"]*)\"?$" "\\1" value "${line}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(expect_version what found)
  if(NOT found STREQUAL version)
    message(SEND_ERROR "${what} says \"${found}\", the header ${version}")
  endif()
endfunction()

header_macro(VARIATES_VERSION_STRING version)
header_macro(VARIATES_VERSION_MAJOR major)
header_macro(VARIATES_VERSION_MINOR minor)
header_macro(VARIATES_VERSION_PATCH patch)
expect_version("VARIATES_VERSION_MAJOR.MINOR.PATCH" "${major}.${minor}.${patch}")

find_program(PKG_CONFIG pkg-config REQUIRED)
execute_process(COMMAND ${PKG_CONFIG} --modversion ${BINARY_DIR}/variates.pc
                OUTPUT_VARIABLE pc_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
expect_version("variates.pc" "${pc_version}")

# What find_package(variates <request>) does with the version file; the
# package keeps the SONAME's promise: any release of the same major serves.
function(cmake_package_accepts request out)
  set(PACKAGE_FIND_VERSION ${request})
  string(REPLACE "." ";" parts ${request})
  list(GET parts 0 PACKAGE_FIND_VERSION_MAJOR)
  include(${BINARY_DIR}/variatesConfigVersion.cmake)
  set(${out} ${PACKAGE_VERSION_COMPATIBLE} PARENT_SCOPE)
  set(package_version ${PACKAGE_VERSION} PARENT_SCOPE)
endfunction()
cmake_package_accepts(${major}.0 same_major)
expect_version("variatesConfigVersion.cmake" "${package_version}")
math(EXPR next_major "${major} + 1")
cmake_package_accepts(${next_major}.0 next_major_accepted)
if(NOT same_major OR next_major_accepted)
  message(SEND_ERROR "the CMake package should accept ${major}.0 and refuse ${next_major}.0")
endif()

file(STRINGS ${SOURCE_DIR}/tools/variates.1 title REGEX "^\\.TH ")
string(REGEX MATCH "\"variates ([^\"]*)\"" unused "${title}")
expect_version("tools/variates.1" "${CMAKE_MATCH_1}")

# "variates (epoch:upstream-revision) ..." on the first line.
file(STRINGS ${SOURCE_DIR}/debian/changelog entry LIMIT_COUNT 1)
string(REGEX REPLACE "^variates \\(([0-9]+:)?([^)-]*)(-[^)]*)?\\).*" "\\2" debian_upstream "${entry}")
expect_version("debian/changelog" "${debian_upstream}")
