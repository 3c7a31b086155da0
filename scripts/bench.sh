#!/usr/bin/env bash
# Runs the comparison suite and writes docs/performance.md with its plots.
#
#   bash scripts/bench.sh            the full run (about fifteen minutes)
#   bash scripts/bench.sh --quick    fewer repetitions and counted calls: a look (five)
#
# Builds the release preset, then for every suite program (bench/suite):
# the timings (Google Benchmark, in rounds of repetitions, medians),
# the rand(), maths, CBLAS and LAPACK calls per case (the counting build) and
# the instructions per case (callgrind). The matrix programs run twice, with
# the reference BLAS and LAPACK and with OpenBLAS (one thread). Raw results
# go to build/release/bench-report. Set VARIATES_BENCH_CPU to pin the timing
# runs to one CPU, VARIATES_BENCH_JOBS for the parallel build and counting
# jobs (4 by default, for a shared machine). Set VARIATES_BENCH_BEFORE to the
# directory of an earlier libvariates.so.0 to time and count the programs in
# VARIATES_BENCH_BEFORE_PROGRAMS (default: suite_binomial) with it as well,
# for the report's comparison with that library. Where the Python package is
# built, variates.binomial is timed against NumPy's legacy generator.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each repetition of a row times at least min_time of calls, and at least one
# call. The timings are taken in rounds: a round runs every program once,
# with each row repeated `repetitions` times in an order shuffled within the
# program, and a row's figure is the median of its repetitions over all the
# rounds. A shared machine slows for seconds at a time; spread over the
# whole run, a row's repetitions meet such a spell only a few at a time.
# The quick run keeps what a repetition measures and the seven rounds, so
# that its repetitions are spread as widely, takes one repetition a round
# instead of three, and counts calls and instructions over fewer calls.
rounds=7
repetitions=3
min_time=0.01
calls=200000
instructions=20000
if [ "${1:-}" = "--quick" ]; then
  repetitions=1
  calls=20000
  instructions=2000
fi
jobs=${VARIATES_BENCH_JOBS:-4}

start_load=$(cut -d' ' -f1-3 /proc/loadavg)
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

build=build/release/bench
raw=build/release/bench-report
rm -rf "$raw"
mkdir -p "$raw/callgrind"

multiarch=$(gcc -print-multiarch)
reference_blas="/usr/lib/$multiarch/blas:/usr/lib/$multiarch/lapack"
openblas="/usr/lib/$multiarch/openblas-pthread"

pin=()
if [ -n "${VARIATES_BENCH_CPU:-}" ]; then
  pin=(taskset -c "$VARIATES_BENCH_CPU")
fi

# program, tag, library path, round[, benchmark options]: one timing run,
# every repetition kept.
time_run() {
  local program=$1 tag=$2 libs=$3 round=$4
  echo "bench: timing $tag, round $round"
  LD_LIBRARY_PATH="$libs" OPENBLAS_NUM_THREADS=1 "${pin[@]}" "$build/$program" \
    --benchmark_repetitions="$repetitions" --benchmark_min_time="$min_time" \
    --benchmark_enable_random_interleaving=true "${@:5}" \
    --benchmark_format=json --benchmark_out="$raw/$tag.time.$round.json" >/dev/null
}

programs=()
for path in "$build"/suite_*; do
  name=$(basename "$path")
  case $name in *_calls) continue ;; esac
  programs+=("$name")
done

before_programs=()
if [ -n "${VARIATES_BENCH_BEFORE:-}" ]; then
  read -r -a before_programs <<<"${VARIATES_BENCH_BEFORE_PROGRAMS:-suite_binomial}"
fi

for program in "${programs[@]}"; do
  "$build/$program" --suite-list="$raw/$program.list.json"
done
# In every round, after the programs, the library's own rows of the
# programs compared with the earlier library, with it and with this one in
# the order before, after, after, before: side by side in each round, so
# that a slow spell meets both libraries alike.
for round in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    case $program in
      suite_wishart | suite_invwishart)
        time_run "$program" "$program@reference" "$reference_blas" "$round"
        time_run "$program" "$program@openblas" "$openblas" "$round" ;;
      *)
        time_run "$program" "$program" "" "$round" ;;
    esac
  done
  for program in "${before_programs[@]}"; do
    for side in before.1 after.1 after.2 before.2; do
      libs=""
      case $side in before.*) libs=$VARIATES_BENCH_BEFORE ;; esac
      time_run "$program" "$program@$side" "$libs" "$round" --benchmark_filter=/ours$
    done
  done
done

# The instructions of the compared programs with the earlier library.
for program in "${before_programs[@]}"; do
  LD_LIBRARY_PATH="$VARIATES_BENCH_BEFORE" valgrind --tool=callgrind --dump-line=no \
    --callgrind-out-file="$raw/callgrind/$program@before" \
    "$build/$program" --suite-instructions="$instructions" >/dev/null 2>&1
done

python_package=build/release/python
if [ -d "$python_package/variates" ]; then
  echo "bench: timing the Python package"
  PYTHONPATH="$python_package" "${pin[@]}" /usr/bin/python3 bench/python_binomial.py \
    >"$raw/python.json"
fi

# Counts and instructions do not depend on timing: run them side by side.
for program in "${programs[@]}"; do
  (
    LD_LIBRARY_PATH="$reference_blas" "$build/${program}_calls" --suite-calls="$calls" \
      --suite-out="$raw/$program.calls.json"
    LD_LIBRARY_PATH="$reference_blas" valgrind --tool=callgrind --dump-line=no \
      --callgrind-out-file="$raw/callgrind/$program" \
      "$build/$program" --suite-instructions="$instructions" >/dev/null 2>&1
  ) &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait

{
  echo "command: bash scripts/bench.sh $*"
  echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "commit: $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "cpu: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) CPUs"
  echo "memory: $(free -g | awk '/^Mem:/ {print $2 " GiB"}')"
  echo "kernel: $(uname -r)"
  echo "compiler: $(c++ --version | head -1)"
  echo "libc: $(ldd --version | head -1)"
  echo "load: $start_load at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end (1, 5, 15 minutes)"
  echo "rounds: $rounds, repetitions a round: $repetitions, min_time: $min_time s"
  echo "pinned to CPU: ${VARIATES_BENCH_CPU:-none}"
} >"$raw/machine.txt"

/usr/bin/python3 scripts/bench_report.py "$raw" docs build/release/variates-table.json
echo "bench: wrote docs/performance.md"
/usr/bin/python3 scripts/generate.py --table build/release/variates-table.json  # the README quotes it
