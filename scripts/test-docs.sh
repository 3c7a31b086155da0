#!/usr/bin/env bash
# CI stage for the docs: every fenced shell, C, C++, Python and R block of
# README.md, CONTRIBUTING.md, r/README.md and docs/ runs against the release
# build installed into a temporary prefix, with the R package installed
# from it into a temporary library (scripts/doc_blocks.py says how each kind
# of block runs and how a block is marked as not run). Fails when a block
# fails, prints something else than its docs show, or leaves the tree
# changed. Run after a release build (scripts/check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install build/release --prefix "$work/prefix" >/dev/null
PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name variates.pc)")
export PKG_CONFIG_PATH
# R CMD INSTALL builds in the package's own directory: a copy of the files
# git tracks keeps the objects out of the tree, and old ones out of the copy.
git ls-files -z r | xargs -0 cp --parents -t "$work"
mkdir "$work/r-library"
R CMD INSTALL -l "$work/r-library" "$work/r" >"$work/r-install.log" 2>&1 ||
  { cat "$work/r-install.log"; exit 1; }

/usr/bin/python3 scripts/doc_blocks.py --prefix "$work/prefix" --r-library "$work/r-library" "$@"
