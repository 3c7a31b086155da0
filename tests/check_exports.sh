#!/usr/bin/env bash
# Checks the built shared object: the functions that the public header
# declares, the one function list (as the build writes it out, in
# variates-table.json, read with the given Python interpreter) and the
# object's exports are the same set; the object carries its SONAME and names
# only libc as a needed library: with "--loader-needed" (a build whose
# thread-local storage is reached through the loader's __tls_get_addr) libc
# and the loader, with "--any-needed" (sanitizer builds) anything.
#
#   check_exports.sh PYTHON TABLE LIBRARY HEADER [--any-needed | --loader-needed]
set -euo pipefail
python=$1 table=$2 lib=$3 header=$4 needed_rule=${5:-}
reader=$(dirname "$0")/../scripts/variates_table.py

declared=$(grep -oE '^VARIATES_API [^(]*\(' "$header" | sed -E 's/.*[ *]([A-Za-z_0-9]+)\($/\1/' | sort)
listed=$("$python" "$reader" --table "$table" functions | sort)
exported=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sed 's/@.*//' | sort)

same() {
  if [ "$2" != "$4" ]; then
    echo "$1 and $3 differ (< $1, > $3):"
    diff <(echo "$2") <(echo "$4") || true
    exit 1
  fi
}
same "the header's declarations" "$declared" "the function list" "$listed"
same "the function list" "$listed" "the exported symbols" "$exported"
echo "exports: $(echo "$exported" | wc -l) functions, as declared and listed"

soname=$(readelf -d "$lib" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$soname" = "libvariates.so.0" ] || { echo "unexpected SONAME: $soname"; exit 1; }

case $needed_rule in
  --any-needed) allowed= ;;
  --loader-needed) allowed="libc.so.6 ld-linux-x86-64.so.2 " ;;
  *) allowed="libc.so.6 " ;;
esac
if [ -n "$allowed" ]; then
  needed=$(readelf -d "$lib" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ')
  [ "$needed" = "$allowed" ] || { echo "needed libraries: $needed, where only $allowed are expected"; exit 1; }
  echo "needed: $needed"
fi
