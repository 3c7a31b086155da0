#!/usr/bin/env bash
# Builds the library and the thread test with ThreadSanitizer (clang, the
# tsan preset) and runs the test: several threads draw normals at once, and
# any race report or any variate handed to two of them fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)"
ctest --preset tsan
