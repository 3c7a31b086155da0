#!/usr/bin/env bash
# Installs the release build into a temporary prefix and builds and runs the
# examples against it, once through pkg-config and once through CMake's
# find_package: the C program, the C++ program and the dlopen host must all
# print the same lines. Then builds the library as a subproject of
# examples/subproject. Run after a release build (scripts/check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
examples=$PWD/examples

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install build/release --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name variates.pc)")/..
for installed in include/variates.h include/variates.hpp bin/variates \
                 share/man/man1/variates.1 share/doc/variates/README.md \
                 lib/cmake/variates/variatesConfig.cmake; do
  [ -e "$prefix/$installed" ] || { echo "not installed: $installed"; exit 1; }
done
[ "$(readlink "$libdir/libvariates.so")" = libvariates.so.0 ] || { echo "missing libvariates.so link"; exit 1; }
[ -e "$libdir/libvariates.so.0" ] || { echo "missing libvariates.so.0"; exit 1; }
"$prefix/bin/variates" normal -n 2 --seed 3 >/dev/null

run_examples() {  # directory
  (cd "$1"
   export LD_LIBRARY_PATH=$libdir
   ./draw_c >c.out
   ./draw_cpp >cpp.out
   ./dlopen_host "$libdir/libvariates.so.0" >dlopen.out
   diff c.out cpp.out && diff c.out dlopen.out) || { echo "examples in $1 disagree or fail"; exit 1; }
}

mkdir "$work/pkg-config"
(cd "$work/pkg-config" && PKG_CONFIG_PATH=$libdir/pkgconfig make -s -f "$examples/Makefile")
run_examples "$work/pkg-config"

cmake -S examples -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
run_examples "$work/cmake"
diff "$work/pkg-config/c.out" "$work/cmake/c.out"

# As a subproject (examples/subproject, through FetchContent) the project
# defines the library alone, registers no test, and adds what the parent
# asks for through the options; the parent's example draws what the
# installed library's do.
defined() {  # build directory
  tr '\n' ' ' <"$1/variates-targets.txt"
}
sub=$work/subproject
cmake -S examples/subproject -B "$sub" >/dev/null
[ "$(defined "$sub")" = "variates " ] || { echo "as a subproject variates defines: $(defined "$sub")"; exit 1; }
[ "$(cd "$sub" && ctest -N | tail -1)" = "Total Tests: 0" ] || { echo "as a subproject variates registers tests"; exit 1; }
cmake --build "$sub" -j "$(nproc)" >/dev/null
"$sub/draw_c" | diff "$work/cmake/c.out" - || { echo "the subproject's example draws differently"; exit 1; }
cmake -S examples/subproject -B "$work/subproject-tools" -DVARIATES_BUILD_TOOLS=ON >/dev/null
[ "$(defined "$work/subproject-tools")" = "variates variates_describe variates_table variates_tool " ] ||
  { echo "a subproject asking for the tool gets: $(defined "$work/subproject-tools")"; exit 1; }
echo "consumers: as a subproject, the library alone unless the parent asks for more"

# The installed Python package (where the build made one) finds the
# installed library through its RPATH and draws what the build tree draws.
package=$(find "$prefix" -path '*-packages/variates' -type d)
if [ -n "$package" ]; then
  draw='import variates; variates.seed(3); print(variates.__file__, variates.gamma(2.5, size=3).tolist())'
  installed=$(PYTHONPATH=$(dirname "$package") /usr/bin/python3 -c "$draw")
  built=$(PYTHONPATH=build/release/python /usr/bin/python3 -c "$draw")
  [[ $installed == "$package"/* ]] || { echo "python imported from elsewhere: $installed"; exit 1; }
  [ "${installed#* }" = "${built#* }" ] || { echo "installed python package draws differently"; exit 1; }
  echo "consumers: the installed Python package draws as the build tree does"
fi

echo "consumers: pkg-config and find_package builds agree:"
cat "$work/cmake/c.out"
