#!/usr/bin/env bash
# Installs what is missing, builds the library and the variates tool, and
# draws a few variates with it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

tool=build/release/tools/variates
run() { echo "\$ variates $*"; "$tool" "$@"; }
run uniform -n 5 --seed 7
run normal --mean 3 --sd 2 -n 5 --seed 7
run integer --from 1 --to 6 -n 5 --seed 7
run normal -n 100000 --seed 7 --histogram
