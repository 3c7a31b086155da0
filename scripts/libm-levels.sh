#!/usr/bin/env bash
# Runs the stream digests on both code paths of glibc's libm: once on the path
# this CPU selects, then with FMA and AVX2 masked by a glibc tunable, which
# sends exp, log, pow, tan and log1p down their plain path. The long streams
# hold a digest for each path, so a change in the library's own arithmetic
# is caught on both. test_long_streams prints the path its probe found; the
# masked run must find the plain one, or the tunable did not take. Where
# libm takes its plain path anyway (a CPU without FMA or AVX2), both runs
# check that one: said, and still a pass.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=build/release/tests
plain_tunable=glibc.cpu.hwcaps=-FMA,-AVX2

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target test_streams test_long_streams

level=
run_digests() {  # name of the run, what it runs on, then its environment
  local log=build/release/libm-levels-$1.log
  echo "libm-levels: the stream digests on $2"
  shift 2
  env "$@" "$tests/test_streams" --gtest_brief=1
  env "$@" "$tests/test_long_streams" --gtest_brief=1 | tee "$log"
  level=$(sed -n 's/^libm level: //p' "$log")
}

run_digests selected "the path this CPU selects"
selected=$level
run_digests masked "the path under GLIBC_TUNABLES=$plain_tunable" \
  GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}$plain_tunable"
if [ "$level" != plain ]; then
  echo "libm-levels: under $plain_tunable libm still takes its $level path;" \
    "its plain path went unchecked" >&2
  exit 1
fi
if [ "$selected" = plain ]; then
  echo "libm-levels: libm took its plain path in both runs (a CPU without FMA or AVX2," \
    "or a tunable already set); the digests of its FMA path were not checked here"
else
  echo "libm-levels: the digests pass on libm's $selected path and on its plain path"
fi
