#!/usr/bin/env bash
# Installs the Debian packages that are missing: with "demo", those of
# debian-packages-demo.txt, enough to build the library and the variates tool;
# with "all" (the default), also those of debian-packages.txt, for the tests,
# benchmarks, Python package, fuzzing and validation.
# Safe to run again: it does nothing when everything is present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

case ${1:-all} in
  demo) lists=("$here/debian-packages-demo.txt") ;;
  all) lists=("$here/debian-packages-demo.txt" "$here/debian-packages.txt") ;;
  *) echo "usage: install-deps.sh [demo|all]" >&2; exit 2 ;;
esac

missing=()
while read -r pkg; do
  pkg=${pkg%%#*}
  pkg=${pkg//[[:space:]]/}
  [ -n "$pkg" ] || continue
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done < <(cat "${lists[@]}")

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all Debian packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run this script as root (or install sudo) to install them" >&2
  exit 1
fi

# apt-get's progress goes to a log, its errors to the terminal.
log=$(mktemp -t install-deps.XXXXXX)
echo "install-deps: installing ${missing[*]} (apt-get's output: $log)"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >"$log"
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >>"$log"
echo "install-deps: done"
