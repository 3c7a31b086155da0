#!/usr/bin/env bash
# Builds the libFuzzer harness with clang and fuzzes every exported function
# for a bounded time (seconds, default 120), starting from the committed seed
# corpus. Any crash, sanitizer report, broken invariant or call that runs past
# the per-input timeout fails the run; the reproducer is left in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

work=build/fuzz/corpus
mkdir -p "$work"
cp fuzz/corpus/* "$work/"
cd build/fuzz
# -close_fd_mask=1 silences the error lines the library prints by design.
OPENBLAS_NUM_THREADS=1 ./fuzz/fuzz_variates corpus -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=4096 -close_fd_mask=1 -print_final_stats=1 -fork=4
