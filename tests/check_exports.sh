#!/usr/bin/env bash
# Checks the built shared object: it exports exactly the functions that the
# public header declares, carries its SONAME, and (unless "--any-needed" is
# given, as for sanitizer builds) names only libc as a needed library.
set -euo pipefail
lib=$1 header=$2 needed_rule=${3:-}

declared=$(grep -oE '^VARIATES_API [^(]*\(' "$header" | sed -E 's/.*[ *]([A-Za-z_0-9]+)\($/\1/' | sort)
exported=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sed 's/@.*//' | sort)
if [ "$declared" != "$exported" ]; then
  echo "exported symbols differ from the header's declarations:"
  diff <(echo "$declared") <(echo "$exported") || true
  exit 1
fi
echo "exports: $(echo "$exported" | wc -l) functions, as declared"

soname=$(readelf -d "$lib" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$soname" = "libvariates.so.0" ] || { echo "unexpected SONAME: $soname"; exit 1; }

if [ "$needed_rule" != "--any-needed" ]; then
  needed=$(readelf -d "$lib" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ')
  [ "$needed" = "libc.so.6 " ] || { echo "needed libraries other than libc: $needed"; exit 1; }
  echo "needed: $needed"
fi
