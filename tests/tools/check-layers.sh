#!/usr/bin/env bash
# Checks the #include "..." lines of every source folder against the layers of the program:
#   core <- platform <- shell <- charts/*, tables/*, maps <- app
# A folder may include its own headers and those of the layers below it; a window folder also
# those of the common folder of its kind (charts/common, tables/common; the map windows and the
# sky map among the point tables are picture windows too, so maps and tables/points may use
# charts/common; the map table and the square charts' lunar-mansion table are table windows, so
# maps and charts/square may use tables/common as well); app, tests and bench
# anything. Prints each include that breaks the rule and exits 1 when there is one.
# Usage: check-layers.sh SOURCE_ROOT
set -euo pipefail
root="${1:?usage: check-layers.sh SOURCE_ROOT}"
cd "$root"

# The folders a file of folder $1 may include, as path prefixes.
allowed() {
    case "$1" in
    core) echo "core" ;;
    platform) echo "core platform" ;;
    shell) echo "core platform shell" ;;
    # The lunar-mansion table of the square charts' folder is a table window.
    charts/square) echo "core platform shell charts/common tables/common $1" ;;
    charts/*) echo "core platform shell charts/common $1" ;;
    tables/points) echo "core platform shell tables/common charts/common $1" ;;
    tables/*) echo "core platform shell tables/common $1" ;;
    maps) echo "core platform shell charts/common tables/common maps" ;;
    *) echo "*" ;;
    esac
}

# The folder a file belongs to: charts/X and tables/X are folders of their own, every other top
# folder is one folder with its subfolders.
folder_of() {
    case "$1" in
    charts/*/* | tables/*/*) echo "$1" | cut -d/ -f1-2 ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
    esac
}

bad=0
while IFS= read -r file; do
    file="${file#./}"
    own="$(folder_of "$file")"
    rule="$(allowed "$own")"
    [ "$rule" = "*" ] && continue
    while IFS=: read -r line header; do
        target="$(folder_of "$header")"
        # Includes of no project folder (a header beside the file) are the folder's own.
        case "${header%%/*}" in
        core | platform | shell | charts | tables | maps | app) ;;
        *) continue ;;
        esac
        ok=0
        for prefix in $rule; do
            [ "$target" = "$prefix" ] && ok=1
        done
        if [ $ok -eq 0 ]; then
            echo "$file:$line: $own may not include $header"
            bad=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
        | sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(find core platform shell charts tables maps -type f \( -name '*.h' -o -name '*.cpp' \) \
    2>/dev/null | sort)

if [ $bad -ne 0 ]; then
    echo "layering: includes above break the layers"
    exit 1
fi
echo "layering: every include follows the layers"
