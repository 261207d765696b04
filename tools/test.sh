#!/usr/bin/env bash
# Builds everything (optimised) and runs every test. Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
build="${GUNSIM_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${GUNSIM_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "$("$root/tools/jobs.sh")"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
