#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the program need.
# Packages already present are skipped, so a second run does nothing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev qt6-translations-l10n shared-mime-info libcups2-dev
    libswe-dev
    fonts-symbola fonts-liberation2 fonts-urw-base35
    xvfb xauth openbox x11-utils
    cups-daemon cups-client
    locales
    poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Locales with a decimal comma, for the test that the number texts ignore the process locale.
for name in ru_RU de_DE; do
    if ! locale -a 2>/dev/null | grep -qix "${name}.utf8"; then
        "${sudo_cmd[@]}" localedef -i "$name" -c -f UTF-8 "${name}.UTF-8"
    fi
done
