#!/usr/bin/env bash
# Installs what is needed, builds the program (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVELMAR_BUILD_TESTS=OFF -DVELMAR_BUILD_BENCH=OFF
cmake --build "$root/build-release" --target velmar
program="$root/build-release/app/velmar"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the program under xvfb-run (a virtual screen)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
exec "$program"
