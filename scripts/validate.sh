#!/usr/bin/env bash
# Statistical validation: builds the release preset, runs the fixed-seed
# checks of every generator against its exact distribution (validation/),
# writing their report to build/validation/index.html, and checks that the
# report renders in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
python=/usr/bin/python3  # Debian's, with the NumPy, SciPy and matplotlib it installed

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
export PYTHONPATH="$PWD/build/release/python"

status=0
"$python" -m pytest -q -p no:cacheprovider -rsx validation --report build/validation || status=$?
if [ "$status" -eq 5 ]; then
  echo "validate: pytest collected no tests" >&2
  exit 1
fi
[ "$status" -eq 0 ] || exit "$status"
"$python" validation/check_report.py build/validation
