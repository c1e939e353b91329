#!/usr/bin/env bash
# Compiles every source of a fixture tree laid out like the program's folders (tests/data/layers)
# into a build of its own, its objects named as CMake names a library's (CMakeFiles/<library>.dir/
# <source>.o, the library of each folder from layers.txt), and runs check-layer-deps.sh over it:
# the check judges the headers the compiler really read, so the fixture's includes must compile.
# Its verdict is this script's.
# Usage: check-layer-fixture-deps.sh FIXTURE_ROOT CXX NINJA
set -euo pipefail
fixture="$(cd "${1:?usage: check-layer-fixture-deps.sh FIXTURE_ROOT CXX NINJA}" && pwd -P)"
cxx="${2:?usage: check-layer-fixture-deps.sh FIXTURE_ROOT CXX NINJA}"
ninja="${3:?usage: check-layer-fixture-deps.sh FIXTURE_ROOT CXX NINJA}"
tools="$(cd "$(dirname "$0")" && pwd)"
layers="$tools/../../layers.txt"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT

{
    echo "rule cxx"
    echo "  command = $cxx -std=c++20 -I$fixture -MD -MF \$out.d -c \$in -o \$out"
    echo "  depfile = \$out.d"
    echo "  deps = gcc"
    (cd "$fixture" && find . -name '*.cpp' | sed 's#^\./##' | LC_ALL=C sort) \
        | awk -v layers="$layers" -v fixture="$fixture" '
            BEGIN {
                while ((getline row < layers) > 0)
                    if (row !~ /^[[:space:]]*(#|$)/) { split(row, f, /[[:space:]]+/); lib[f[1]] = f[2] }
            }
            {
                n = split($0, part, "/")
                folder = (n >= 3 && (part[1] "/" part[2]) in lib) ? part[1] "/" part[2] : part[1]
                if (!(folder in lib)) next
                object = "CMakeFiles/" lib[folder] ".dir/" $0 ".o"
                print "build " object ": cxx " fixture "/" $0
                objects = objects " " object
            }
            END { print "build all: phony" objects; print "default all" }'
} >"$build/build.ninja"
if ! "$ninja" -C "$build" >"$build/log" 2>&1; then
    cat "$build/log"
    echo "layering: the fixture does not compile"
    exit 2
fi
NINJA="$ninja" exec bash "$tools/check-layer-deps.sh" "$build" "$fixture"
