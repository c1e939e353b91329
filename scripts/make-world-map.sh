#!/usr/bin/env bash
# Makes resources/worldmap.jpg, the world picture of the map windows, from Natural Earth's 1:50m
# countries (public domain) as the npm package world-atlas 2.0.2 packs them (ISC licence).
# Needs npm and a build tree with the target worldmap (tests/tools/worldmap.cpp). The picture is
# committed, so building and testing the program need neither npm nor this script.
# Usage: scripts/make-world-map.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target worldmap -j 4
(cd "$work" && npm pack --silent world-atlas@2.0.2 >/dev/null && tar xzf world-atlas-2.0.2.tgz)
QT_QPA_PLATFORM=offscreen "$build/tests/tools/worldmap" "$work/package/countries-50m.json" \
    "$root/resources/worldmap.jpg"
echo "resources/worldmap.jpg written"
