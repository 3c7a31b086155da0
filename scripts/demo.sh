#!/usr/bin/env bash
# Installs what is missing for the library and the variates tool alone,
# builds those two, and draws a few variates with the tool.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh demo
cmake --preset tool >/dev/null
cmake --build --preset tool -j "$(nproc)"

tool=build/tool/tools/variates
run() { echo "\$ variates $*"; "$tool" "$@"; }
run uniform -n 5 --seed 7
run normal --mean 3 --sd 2 -n 5 --seed 7
run integer --from 1 --to 6 -n 5 --seed 7
run normal -n 100000 --seed 7 --histogram
