#!/usr/bin/env bash
# Installs the release build into a temporary prefix and builds and runs the
# examples against it, once through pkg-config and once through CMake's
# find_package: the C program, the C++ program and the dlopen host must all
# print the same lines. Run after a release build (scripts/check.sh).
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
