#!/usr/bin/env bash
# Checks that docs/reference.md has a row for every function of the one
# list (its names one a line, as the build writes them), naming those it lacks.
set -euo pipefail
names=$1 reference=$2
missing=()
for name in $(cat "$names"); do
  grep -q "^| \`$name\` |" "$reference" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "docs/reference.md has no row for: ${missing[*]}"
  exit 1
fi
echo "reference: a row for every listed function"
