#!/usr/bin/env bash
# CI stage for the R package in r/: builds the library into a temporary
# prefix, checks that DESCRIPTION carries the header's version, that the
# package's functions (r/R/families.R) are what scripts/generate.py makes of
# the family table, that the tests' golden values are what C gets from this
# library (and their PCG32 state what the shim gives) and that the committed
# help pages are what roxygen2 makes of the sources, then runs R CMD build
# and R CMD check, whose tests compare every function with what C gets from
# the same library, and last the parallel example of examples/r with the
# package R CMD check installed. Fails on any ERROR, WARNING or NOTE.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

bash scripts/install-deps.sh

header_version=$(sed -n 's/^#define VARIATES_VERSION_STRING "\(.*\)"$/\1/p' include/variates.h)
package_version=$(sed -n 's/^Version: *//p' r/DESCRIPTION)
if [ "$header_version" != "$package_version" ]; then
  echo "r/DESCRIPTION has version $package_version, include/variates.h $header_version" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tools bring variates_describe, which writes the family table as JSON.
cmake -S . -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVARIATES_BUILD_TESTS=OFF \
      -DVARIATES_BUILD_BENCH=OFF -DVARIATES_BUILD_TOOLS=ON -DVARIATES_BUILD_PYTHON=OFF >/dev/null
cmake --build "$work/build" -j4 >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
/usr/bin/python3 scripts/generate.py --check --table "$work/build/variates-table.json"
PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name variates.pc)")
export PKG_CONFIG_PATH

cc -std=c99 -D_POSIX_C_SOURCE=200809L -Wall -Wextra -Werror -o "$work/golden" r/tools/golden.c \
   $(pkg-config --cflags --libs variates) -Wl,-rpath,"$(pkg-config --variable=libdir variates)"
# The committed values must be what the library gives now, except those that
# CBLAS and LAPACK compute (the Wishart family), which may differ in the last
# bits from one BLAS build or CPU kernel to another. The tests compare with
# the fresh values, all of them to the bit: R uses the same library and BLAS.
"$work/golden" >"$work/golden.txt"
blas_cases='^(wishartfactor|wishart|invwishart) '
diff <(grep -Ev "$blas_cases" "$work/golden.txt") <(grep -Ev "$blas_cases" r/tests/testthat/golden.txt) ||
  { echo "r/tests/testthat/golden.txt differs from what the library gives" >&2; exit 1; }
export VARIATES_GOLDEN=$work/golden.txt
# A state of the other kind of generator than glibc's, for the refusals.
LD_PRELOAD="$(pkg-config --variable=libdir variates)/libvariates-pcg.so" "$work/golden" --state 5 |
  diff - r/tests/testthat/pcg-state.txt ||
  { echo "r/tests/testthat/pcg-state.txt differs from what the PCG32 shim gives" >&2; exit 1; }

cp -r r "$work/roxygen"
(cd "$work/roxygen" && Rscript -e 'roxygen2::roxygenise(load_code = "source")' >/dev/null 2>&1)
diff -r r/man "$work/roxygen/man" && diff r/NAMESPACE "$work/roxygen/NAMESPACE" ||
  { echo "r/man or r/NAMESPACE is not what roxygen2 makes of r/R: run roxygenise" >&2; exit 1; }

cd "$work"
R CMD build "$repo/r" >build.log 2>&1 || { cat build.log; exit 1; }
# The PDF manual needs LaTeX; the Rd files are checked and rendered without it.
_R_CHECK_FORCE_SUGGESTS_=true R CMD check --no-manual variates_"$package_version".tar.gz >check.log 2>&1 ||
  { cat check.log; exit 1; }
status=$(grep '^Status:' check.log)
if [ "$status" != "Status: OK" ]; then
  cat check.log
  exit 1
fi
echo "R package: R CMD check $status"

# One experiment on 1, 2 and 4 workers (PSOCK on this machine, and forks):
# the same results to the bit.
R_LIBS="$work/variates.Rcheck" Rscript "$repo/examples/r/monte_carlo.R"
