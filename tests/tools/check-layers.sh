#!/usr/bin/env bash
# Checks the #include "..." lines of every source folder against the layers of the program:
#   core <- platform <- shell <- window kit <- charts/*, tables/*, maps, dialogs, databases <- app
# The window kit is what windows of every family share: the picture window (charts/common) and
# the table window (tables/common), one layer, since a map table is a table window and the sky
# map among the point tables a picture window. A folder may include its own headers and those of
# the layers below it; the two kit halves link only the shell, so neither includes the other; a
# window folder includes no other window folder (windows reach each other through registered
# commands). app, tests and
# bench may include anything. Prints each include that breaks the rule and exits 1 when there is
# one. One grep and one awk pass over the tree, so the check stays quick however many files there
# are.
# Usage: check-layers.sh SOURCE_ROOT
set -euo pipefail
root="${1:?usage: check-layers.sh SOURCE_ROOT}"
cd "$root"

folders=()
for folder in core platform shell charts tables maps dialogs databases; do
    [ -d "$folder" ] && folders+=("$folder")
done

# grep prints FILE:LINE:TEXT; files are taken in name order, lines in file order.
{ grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' \
      "${folders[@]}" 2>/dev/null || true; } \
    | LC_ALL=C sort -t: -k1,1 -k2,2n \
    | awk -F: '
    # The folder a path belongs to: charts/X and tables/X are folders of their own, every other
    # top folder is one folder with its subfolders.
    function folder_of(path,    parts, n) {
        n = split(path, parts, "/")
        if ((parts[1] == "charts" || parts[1] == "tables") && n >= 3)
            return parts[1] "/" parts[2]
        return n >= 2 ? parts[1] : ""
    }
    # The layer of a folder: 0 core, 1 platform, 2 shell, 3 the window kit, 4 a window folder,
    # 5 the composition root.
    function layer_of(folder) {
        if (folder == "core") return 0
        if (folder == "platform") return 1
        if (folder == "shell") return 2
        if (folder == "charts/common" || folder == "tables/common") return 3
        if (folder == "app") return 5
        return 4
    }
    function allowed(own, target) {
        if (target == own) return 1
        return layer_of(target) < layer_of(own)
    }
    BEGIN { projects["core"]; projects["platform"]; projects["shell"]; projects["charts"]
            projects["tables"]; projects["maps"]; projects["dialogs"]; projects["databases"]
            projects["app"]; bad = 0 }
    {
        file = $1; line = $2
        text = substr($0, length($1) + length($2) + 3)
        if (match(text, /"[^"]*"/) == 0) next
        header = substr(text, RSTART + 1, RLENGTH - 2)
        top = header; sub(/\/.*/, "", top)
        # Includes of no project folder (a header beside the file) are the folder own.
        if (!(top in projects)) next
        own = folder_of(file)
        if (!allowed(own, folder_of(header))) {
            print file ":" line ": " own " may not include " header
            bad = 1
        }
    }
    END {
        if (bad) { print "layering: includes above break the layers"; exit 1 }
        print "layering: every include follows the layers"
    }'
