#!/usr/bin/env bash
# Formats every C and C++ file of the tree (those git tracks) in place with
# clang-format 14 and the style of .clang-format:
#
#   bash scripts/format.sh           rewrite the files that are not formatted
#   bash scripts/format.sh --check   change nothing; name each file that is
#                                    not formatted and fail (the CI stage)
#
# The version is pinned: another clang-format lays the same style out a
# little differently.
set -euo pipefail
cd "$(dirname "$0")/.."

case ${1:-} in
  "") check=false ;;
  --check) check=true ;;
  *) echo "usage: format.sh [--check]" >&2; exit 2 ;;
esac

format=$(command -v clang-format-14 || true)
if [ -z "$format" ] && clang-format --version 2>/dev/null | grep -q 'version 14\.'; then
  format=$(command -v clang-format)
fi
[ -n "$format" ] || { echo "format: clang-format 14 is needed (Debian package clang-format)" >&2; exit 1; }

mapfile -d '' files < <(git ls-files -z -- '*.c' '*.cpp' '*.h' '*.hpp')

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$format" -i --style=file --
  echo "format: ${#files[@]} files formatted"
  exit 0
fi

unformatted=()
for file in "${files[@]}"; do
  "$format" --style=file --dry-run --Werror -- "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "format: ${#unformatted[@]} of ${#files[@]} files are not formatted (bash scripts/format.sh formats them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "format: all ${#files[@]} files formatted"
