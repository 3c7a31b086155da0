#!/usr/bin/env bash
# Checks that the comparison suite measures every exported function of the
# one list (its names one a line, as the build writes them): runs each suite
# program given with --suite-list and names every function that no row calls.
set -euo pipefail
names=$1
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for program in "$@"; do
  "$program" --suite-list="$work/$(basename "$program").json"
done

listed=$(sort -u "$names")
measured=$(cat "$work"/*.json | grep -oE '"fn": "[A-Za-z_0-9]+"' | sed -E 's/.*: "(.*)"/\1/' | sort -u)
missing=$(comm -23 <(echo "$listed") <(echo "$measured"))
if [ -n "$missing" ]; then
  echo "functions without a benchmark in bench/suite:"
  echo "$missing"
  exit 1
fi
echo "bench coverage: all $(echo "$listed" | wc -l) functions measured"
