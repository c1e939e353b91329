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
# A quoted include whose first folder is no project folder is a header beside the file.
#
# Prints each include that breaks the rule and exits 1 when there is one. One grep and one awk
# pass over the tree, so the check stays quick however many files there are.
# Usage: check-layers.sh SOURCE_ROOT
set -euo pipefail
root="${1:?usage: check-layers.sh SOURCE_ROOT}"
layers="$(cd "$(dirname "$0")/../.." && pwd)/layers.txt"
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
    | awk -F: -v layers="$layers" '
    # The folder of a path: the row of layers.txt it lies in (charts/wheel, core), else its first
    # folder.
    function folder_of(path,    parts, n) {
        n = split(path, parts, "/")
        if (n >= 3 && (parts[1] "/" parts[2]) in links) return parts[1] "/" parts[2]
        return parts[1]
    }
    # Whether the library of folder `from` links that of folder `to`, directly or through others.
    function reaches(from, to,    linked, n, i) {
        if (from == to) return 1
        n = split(links[from], linked, " ")
        for (i = 1; i <= n; i++)
            if (reaches(linked[i], to)) return 1
        return 0
    }
    function refuse(why) {
        print file ":" line ": " own " may not include " why
        bad = 1
    }
    BEGIN {
        while ((getline row < layers) > 0) {
            if (row ~ /^[[:space:]]*(#|$)/) continue
            n = split(row, field, /[[:space:]]+/)
            links[field[1]] = ""
            for (i = 3; i <= n; i++) links[field[1]] = links[field[1]] " " field[i]
            top = field[1]; sub(/\/.*/, "", top)
            projects[top]
        }
        # The composition root, above every library.
        projects["app"]
        bad = 0
    }
    {
        file = $1; line = $2
        text = substr($0, length($1) + length($2) + 3)
        if (match(text, /["<][^">]*[">]/) == 0) next
        quoted = substr(text, RSTART, 1) == "\""
        header = substr(text, RSTART + 1, RLENGTH - 2)
        own = folder_of(file)
        top = header; sub(/\/.*/, "", top)
        if (header ~ /(^|\/)\.\.(\/|$)/)
            refuse(header " (a path with \"..\" steps around the include roots)")
        else if (!(top in projects))
            next
        else if (!quoted)
            refuse("<" header "> (a project header is included in quotes)")
        else if (!reaches(own, folder_of(header)))
            refuse(header)
    }
    END {
        if (bad) { print "layering: includes above break the layers"; exit 1 }
        print "layering: every include follows the layers"
    }'
