#!/usr/bin/env bash
# Installs what is missing, builds everything with a CMake preset (release by
# default; also debug, clang, sanitize or valgrind) and runs the whole test suite,
# one line per test and the output of those that fail.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
# CTest announces each test as it starts, then reports it: keep the reports.
ctest --preset "$preset" -j "$(nproc)" | grep --line-buffered -Ev '^ +Start +[0-9]+: '
