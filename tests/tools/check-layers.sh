#!/usr/bin/env bash
# Checks the include lines of every library folder against the layers of the program, as the rows
# of layers.txt at the top of this repository write them (the same rows CMake links the libraries
# by): a folder may include its own headers and those of the folders it links, directly or
# through them. app, tests and bench may include anything and are not checked.
#
# The include roots already refuse an upward include written from the source root; these lines
# would step around them, so they are refused whatever they name:
#   - a path with "..": the compiler finds it beside the file or through an include root, whose
#     link leads back into the source tree;
#   - a project header in angle brackets: project headers are included in quotes, so that the
#     quoted lines are all there is to check.
# A quoted include whose first folder is no project folder is a header beside the file. An include
# that no such line shows (a header named through a macro, say) is check-layer-deps.sh's, which
# reads what the compiler read once the build is done.
#
# Prints each include that breaks the rule and exits 1 when there is one. One grep and one awk
# pass over the tree (check-layers.awk, on the rows as layers.awk reads them), so the check stays
# quick however many files there are.
# Usage: check-layers.sh SOURCE_ROOT
set -euo pipefail
root="${1:?usage: check-layers.sh SOURCE_ROOT}"
tools="$(cd "$(dirname "$0")" && pwd)"
layers="$tools/../../layers.txt"
cd "$root"

folders=()
while read -r folder _; do
    [ -d "$folder" ] && folders+=("$folder")
done < <(grep -E '^[^#[:space:]]' "$layers")
if [ ${#folders[@]} -eq 0 ]; then
    echo "layering: no folder of $layers under $root"
    exit 1
fi

# grep prints FILE:LINE:TEXT; files are taken in name order, lines in file order.
{ grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' --include='*.h' --include='*.cpp' \
      "${folders[@]}" 2>/dev/null || true; } \
    | LC_ALL=C sort -t: -k1,1 -k2,2n \
    | awk -F: -v layers="$layers" -f "$tools/layers.awk" -f "$tools/check-layers.awk"
