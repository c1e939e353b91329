#!/usr/bin/env bash
# Writes resources/stars.str, the star file the program ships, from the bright-star list of
# PyEphem (Debian package python3-ephem), and resources/stars-source.txt beside it with the
# catalogue's source and licence; see make-stars.py for the format.
# The output is committed: building and testing the program do not need the package.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! /usr/bin/python3 -c 'import ephem' 2>/dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends python3-ephem
fi
/usr/bin/python3 scripts/make-stars.py resources/stars.str resources/stars-source.txt
