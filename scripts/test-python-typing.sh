#!/usr/bin/env bash
# The type stubs as NumPy-style code meets them: the files of
# python/tests/typing run (every call in them is one the module takes), then
# mypy --strict and pyright must find nothing wrong in them, and stubtest
# compares the stubs with the compiled module.
#
#   bash scripts/test-python-typing.sh [PYTHON]
#
# PYTHON is an interpreter that imports the package (scripts/test-pip-install.sh
# passes its virtual environment's); by default Debian's, with the build
# tree's package on PYTHONPATH. mypy is Debian's python3-mypy; pyright comes
# from npm into build/tools/pyright (VARIATES_TOOLS_DIR to put it elsewhere).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ $# -ge 1 ]; then
  python=$1
else
  python=/usr/bin/python3
  export PYTHONPATH="$root/build/release/python${PYTHONPATH:+:$PYTHONPATH}"
fi
pyright_version=1.1.414
tools=${VARIATES_TOOLS_DIR:-$root/build/tools}/pyright

files=("$root"/python/tests/typing/*.py)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"  # away from the source tree, so that only the package given is found
for file in "${files[@]}"; do
  "$python" "$file"
done
/usr/bin/python3 -m mypy --strict --no-incremental --cache-dir=/dev/null --python-executable "$python" "${files[@]}"
"$python" -m mypy.stubtest variates._core

if [ "$("$tools/node_modules/.bin/pyright" --version 2>/dev/null)" != "pyright $pyright_version" ]; then
  npm install --prefix "$tools" --no-audit --no-fund --silent "pyright@$pyright_version"
fi
"$tools/node_modules/.bin/pyright" --pythonpath "$python" "${files[@]}"
echo "typing: mypy, stubtest and pyright find nothing wrong"
