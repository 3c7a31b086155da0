#!/usr/bin/env bash
# Checks that docs/reference.md has a row for every function of the one
# list (include/variates_functions.h), naming those it lacks.
set -euo pipefail
list=$1 reference=$2
missing=()
for name in $(grep -oE 'X\([A-Za-z_0-9]+, [a-z_]+, (seed|simul|value|array|matrix)\)' "$list" |
  sed -E 's/^X\(([A-Za-z_0-9]+),.*/\1/'); do
  grep -q "^| \`$name\` |" "$reference" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "docs/reference.md has no row for: ${missing[*]}"
  exit 1
fi
echo "reference: a row for every listed function"
