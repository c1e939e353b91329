#!/usr/bin/env bash
# After a failed ctest run in a sanitizer build: runs again the tests whose only fault was that
# LeakSanitizer's own tracer crashed while it stopped the process to look for leaks. Such a test
# passed every check and the leak check never ran, so the run says nothing about it; a second run
# does. Any other failure (a check, a leak, an address or undefined-behaviour report) fails at once.
# Usage: scripts/rerun-tracer-crashes.sh build-dir
set -euo pipefail
build="$1"
failed="$build/Testing/Temporary/LastTestsFailed.log"
log="$build/Testing/Temporary/LastTest.log"
[ -s "$failed" ] && [ -s "$log" ] || exit 1

names=()
while IFS=: read -r _ name; do
    [ -n "$name" ] && names+=("$name")
done <"$failed"
[ ${#names[@]} -gt 0 ] || exit 1

for name in "${names[@]}"; do
    # The test's output, from its "Output:" line to its end.
    output="$(awk -v name="$name" '
        index($0, "\"" name "\" start time:") == 1 { inside = 1; next }
        inside && /^<end of output>$/ { exit }
        inside { print }' "$log")"
    if ! grep -q "LeakSanitizer has encountered a fatal error" <<<"$output" \
        || ! grep -q "^Tracer caught signal" <<<"$output" \
        || ! grep -q "^\[  PASSED  \]" <<<"$output" \
        || grep -q "^\[  FAILED  \]\|ERROR: \(Address\|Leak\)Sanitizer\|runtime error:" <<<"$output"; then
        echo "$name failed for a reason of its own" >&2
        exit 1
    fi
done

echo "LeakSanitizer's tracer crashed in ${#names[@]} test(s); running them again:" >&2
printf '  %s\n' "${names[@]}" >&2
ctest --test-dir "$build" --output-on-failure --rerun-failed
