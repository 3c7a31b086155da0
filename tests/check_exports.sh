#!/usr/bin/env bash
# Checks the built shared object: the functions that the public header
# declares, the one function list (variates_functions.h) and the object's
# exports are the same set; the object carries its SONAME and (unless
# "--any-needed" is given, as for sanitizer builds) names only libc as a
# needed library.
set -euo pipefail
lib=$1 include_dir=$2 needed_rule=${3:-}

declared=$(grep -oE '^VARIATES_API [^(]*\(' "$include_dir/variates.h" | sed -E 's/.*[ *]([A-Za-z_0-9]+)\($/\1/' | sort)
listed=$(grep -oE '^ +X\([A-Za-z_0-9]+, [a-z_]+, (seed|simul|value|array|matrix)\)' "$include_dir/variates_functions.h" |
  sed -E 's/^ +X\(([A-Za-z_0-9]+),.*/\1/' | sort)
exported=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sed 's/@.*//' | sort)

same() {
  if [ "$2" != "$4" ]; then
    echo "$1 and $3 differ (< $1, > $3):"
    diff <(echo "$2") <(echo "$4") || true
    exit 1
  fi
}
same "the header's declarations" "$declared" "variates_functions.h" "$listed"
same "variates_functions.h" "$listed" "the exported symbols" "$exported"
echo "exports: $(echo "$exported" | wc -l) functions, as declared and listed"

soname=$(readelf -d "$lib" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$soname" = "libvariates.so.0" ] || { echo "unexpected SONAME: $soname"; exit 1; }

if [ "$needed_rule" != "--any-needed" ]; then
  needed=$(readelf -d "$lib" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ')
  [ "$needed" = "libc.so.6 " ] || { echo "needed libraries other than libc: $needed"; exit 1; }
  echo "needed: $needed"
fi
