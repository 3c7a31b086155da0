#!/usr/bin/env bash
# Statistical validation: builds the release preset and runs the fixed-seed
# checks of every generator against its exact distribution (validation/)
# twice, at once: on the C library's rand(), where the checks that show its
# lag structure are expected to fail, and with the PCG32 shim preloaded,
# where every check must pass. Each run writes its report under
# build/validation/<run>/; build/validation/index.html shows the two side by
# side, and is checked to render in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
python=/usr/bin/python3  # Debian's, with the NumPy, SciPy and matplotlib it installed
reports=build/validation

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
export PYTHONPATH="$PWD/build/release/python"
shim="$PWD/build/release/shim/libvariates-pcg.so"

rm -rf "$reports"
mkdir -p "$reports"
run() {  # run name, then the environment of the run
  local name=$1
  shift
  env "$@" "$python" -m pytest -q -p no:cacheprovider -rsx validation --report "$reports/$name" \
    >"$reports/$name.log" 2>&1
}
declare -A pids
run glibc-rand &
pids[glibc-rand]=$!
run pcg-shim LD_PRELOAD="$shim" &
pids[pcg-shim]=$!

failed=0
for name in glibc-rand pcg-shim; do
  status=0
  wait "${pids[$name]}" || status=$?
  echo "== validation on $name =="
  cat "$reports/$name.log"
  if [ "$status" -eq 5 ]; then
    echo "validate: pytest collected no tests ($name)" >&2
  fi
  [ "$status" -eq 0 ] || failed=1
done
[ "$failed" -eq 0 ] || exit 1
"$python" validation/report.py --side-by-side "$reports" glibc-rand pcg-shim
"$python" validation/check_report.py "$reports"
