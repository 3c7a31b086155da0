#!/usr/bin/env bash
# CI stage for the MPI example: builds examples/mpi/experiment.c against the
# library installed into a temporary prefix and runs it on 1, 2 and 4 ranks;
# the experiment's result must be the same to the last bit on each, since
# every task draws from its own derived stream whichever rank runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S . -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DVARIATES_BUILD_TESTS=OFF -DVARIATES_BUILD_BENCH=OFF \
      -DVARIATES_BUILD_TOOLS=OFF -DVARIATES_BUILD_PYTHON=OFF >/dev/null
cmake --build "$work/build" -j "$(nproc)" >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name variates.pc)")
export PKG_CONFIG_PATH
libdir=$(pkg-config --variable=libdir variates)

# shellcheck disable=SC2046  # pkg-config's flags are words
mpicc -std=c99 -Wall -Wextra -Werror -o "$work/experiment" examples/mpi/experiment.c \
      $(pkg-config --cflags --libs variates) -Wl,-rpath,"$libdir"

# Open MPI refuses to run as root unless told; CI runs as root.
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
results=()
for ranks in 1 2 4; do
  result=$(mpirun --oversubscribe -np "$ranks" "$work/experiment")
  echo "MPI experiment on $ranks ranks: $result"
  results+=("$result")
done
if [ "${results[0]}" != "${results[1]}" ] || [ "${results[0]}" != "${results[2]}" ]; then
  echo "the experiment's result depends on the number of ranks" >&2
  exit 1
fi
