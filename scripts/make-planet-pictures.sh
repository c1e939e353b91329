#!/usr/bin/env bash
# Makes the twelve planet pictures of the printable report (resources/graph/znaki/*_s.bmp) from
# the program's glyph mapping, painted in Symbola (Debian fonts-symbola, public domain). The
# pictures are committed; the build copies them beside the program.
# Usage: scripts/make-planet-pictures.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target znaki -j 4
mkdir -p "$root/resources/graph/znaki"
QT_QPA_PLATFORM=offscreen "$build/tests/tools/znaki" "$root/resources/graph/znaki"
echo "resources/graph/znaki written"
