#!/usr/bin/env bash
# Checks that the comparison suite measures every exported function of the
# one list (as the build writes it out, in variates-table.json, read with the
# given Python interpreter): runs each suite program given with --suite-list
# and names every function that no row calls.
#
#   check_coverage.sh PYTHON TABLE PROGRAM...
set -euo pipefail
python=$1 table=$2
shift 2
reader=$(dirname "$0")/../scripts/variates_table.py

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for program in "$@"; do
  "$program" --suite-list="$work/$(basename "$program").json"
done

listed=$("$python" "$reader" --table "$table" functions | sort -u)
measured=$(cat "$work"/*.json | grep -oE '"fn": "[A-Za-z_0-9]+"' | sed -E 's/.*: "(.*)"/\1/' | sort -u)
missing=$(comm -23 <(echo "$listed") <(echo "$measured"))
if [ -n "$missing" ]; then
  echo "functions without a benchmark in bench/suite:"
  echo "$missing"
  exit 1
fi
echo "bench coverage: all $(echo "$listed" | wc -l) functions measured"
