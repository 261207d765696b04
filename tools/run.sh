#!/usr/bin/env bash
# Builds the game and starts it at its first scene: in a window when there is a display, otherwise the
# headless road through the whole game (assets/scenarios/road.txt).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
build="${GUNSIM_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$("$root/tools/jobs.sh")" --target gunsim
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${1:-}" != "--headless" ]; then
  exec "$build/app/gunsim" "$@"
fi
exec "$build/app/gunsim" --headless "$@"
