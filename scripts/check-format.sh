#!/usr/bin/env bash
# Checks every tracked C++ source against .clang-format; prints each deviation and exits 1 when
# there is one. Run `clang-format -i FILE` on a file it names to put it right.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
