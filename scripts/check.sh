#!/usr/bin/env bash
# Installs what is missing, builds with a CMake preset (release by default;
# also debug or sanitize) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
