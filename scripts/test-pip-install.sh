#!/usr/bin/env bash
# The Python package as pip users get it: the files of the tree that git
# does not ignore (what a fresh clone holds, with local changes) are built by `pip install .` into a fresh
# virtual environment and by `pip wheel .` into a wheel, with Debian's
# setuptools, wheel and pybind11 (no index is reached). The package is then
# imported from outside the tree and must draw, report the header's version
# and load its own copy of libvariates, found through $ORIGIN; its type stubs
# are then checked as users' type checkers see them
# (scripts/test-python-typing.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
python=/usr/bin/python3  # Debian's, with NumPy for --system-site-packages

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work/src"
version=$(sed -n 's/^#define VARIATES_VERSION_STRING "\(.*\)"/\1/p' include/variates.h)

"$python" -m venv --system-site-packages "$work/venv"
pip=("$work/venv/bin/python" -m pip --disable-pip-version-check --no-input)
"${pip[@]}" install --no-build-isolation --no-index -q "$work/src"
"${pip[@]}" wheel --no-build-isolation --no-index --no-deps -q -w "$work/wheels" "$work/src"

cd "$work"
"$work/venv/bin/python" - "$version" <<'PY'
import os
import sys

import numpy as np
import variates

package = os.path.dirname(variates.__file__)
assert not package.startswith(os.environ.get("OLDPWD", "/nonexistent")), package
assert variates.__version__ == sys.argv[1], (variates.__version__, sys.argv[1])
with open("/proc/self/maps") as maps:
    loaded = {line.split()[-1] for line in maps if "libvariates" in line}
assert loaded == {os.path.join(package, "libvariates.so.0")}, loaded
variates.seed(7)
first = variates.gamma(2.0, 3.0, size=1000)
variates.seed(7)
assert np.array_equal(first, variates.gamma(2.0, rate=1 / 3.0, size=1000))
assert 5.0 < first.mean() < 7.0
for stub in ("_core.pyi", "py.typed"):
    assert os.path.exists(os.path.join(package, stub)), stub
print(f"pip install: variates {variates.__version__} from {package}")
PY

bash "$root/scripts/test-python-typing.sh" "$work/venv/bin/python"

wheel=$(ls "$work"/wheels/variates-"$version"-*.whl)
contents=$("$python" -m zipfile -l "$wheel")
for member in variates/__init__.py variates/libvariates.so.0 variates/_core.pyi variates/py.typed; do
  grep -q "$member" <<<"$contents" || { echo "the wheel lacks $member"; exit 1; }
done
grep -q 'variates/_core\..*\.so' <<<"$contents" || { echo "the wheel lacks the module"; exit 1; }
echo "pip wheel: $(basename "$wheel")"
