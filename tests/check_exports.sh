#!/usr/bin/env bash
# Checks the built shared object: the functions that the public header
# declares, the one function list (its names one a line, as the build writes
# them from variates_functions.h) and the object's exports are the same set; the object carries its SONAME and (unless
# "--any-needed" is given, as for sanitizer builds) names only libc as a
# needed library.
set -euo pipefail
lib=$1 header=$2 names=$3 needed_rule=${4:-}

declared=$(grep -oE '^VARIATES_API [^(]*\(' "$header" | sed -E 's/.*[ *]([A-Za-z_0-9]+)\($/\1/' | sort)
listed=$(sort "$names")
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
