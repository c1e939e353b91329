#!/usr/bin/env bash
# Checks what the compiler read against the layers of the program, after a build: every header
# each object of a library read, as the build's dependency records list it (`ninja -t deps`), is
# followed to the file it really is and must lie in a folder the library may include (its own, or
# one its row of layers.txt links, directly or through others), in the build tree (generated
# files) or under /usr (the system's and Qt's headers). check-layers.sh reads the include lines
# and stops a breach before anything compiles; this check sees the includes no line shows: a
# header named through a macro, a directive after a comment, a digraph, a line continuation, a
# file of another extension, a path with ".." or an absolute one.
#
# The objects are those of the libraries layers.txt names, in CMake's folders for them
# (CMakeFiles/<library>.dir/<source>.o). A header the records name that is not there was reached
# with ".." through an include root's link (the records keep the path with the ".." taken out
# as text) and is refused too, as is an object without records: build first.
#
# Prints each header read against the rule, with the source whose object read it, and exits 1
# when there is one.
# Usage: check-layer-deps.sh BUILD_DIR SOURCE_ROOT   (NINJA names the ninja program, if need be)
set -euo pipefail
build="$(cd "${1:?usage: check-layer-deps.sh BUILD_DIR SOURCE_ROOT}" && pwd -P)"
root="$(cd "${2:?usage: check-layer-deps.sh BUILD_DIR SOURCE_ROOT}" && pwd -P)"
tools="$(cd "$(dirname "$0")" && pwd)"
layers="$tools/../../layers.txt"
ninja="${NINJA:-ninja}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The libraries' objects among the build's targets ("path: rule" a line).
libraries="$(grep -E '^[^#[:space:]]' "$layers" | awk '{ print $2 }' | paste -sd '|')"
"$ninja" -C "$build" -t targets all \
    | sed -n -E "s#^((.*/)?CMakeFiles/($libraries)\.dir/[^:]*\.o): .*#\1#p" >"$work/objects"
if [ ! -s "$work/objects" ]; then
    echo "layering: no object of a library of $layers in $build"
    exit 1
fi

# The records: "object: #deps N, …" (or "object: deps not found"), then one indented path a line.
xargs -d '\n' "$ninja" -C "$build" -t deps <"$work/objects" >"$work/deps"

# Each path read, followed through links and "..", and whether it is there; paths relative to
# the build folder, as ninja keeps them.
grep -E '^[[:space:]]' "$work/deps" | sed -E 's/^[[:space:]]+//' | LC_ALL=C sort -u >"$work/read"
(cd "$build" && xargs -d '\n' realpath -m -- <"$work/read") >"$work/real"
while IFS= read -r path; do
    if [ -e "$path" ]; then echo 1; else echo 0; fi
done <"$work/real" >"$work/there"
paste -d '\t' "$work/read" "$work/real" "$work/there" >"$work/resolved"

awk -v layers="$layers" -v root="$root/" -v build="$build/" -f "$tools/layers.awk" \
    -f "$tools/check-layer-deps.awk" "$work/resolved" "$work/deps" \
    | LC_ALL=C sort -u | awk '
    # The verdict last, after the sorted breaches.
    /^layering: / { verdict = $0; next } { print } END { print verdict; exit verdict ~ /break/ }'
