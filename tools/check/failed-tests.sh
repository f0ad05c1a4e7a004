#!/usr/bin/env bash
# Prints what the tests that failed in a build tree's last ctest run printed, so that a long run's last lines name
# the fault and not only the test: each failed test's lines that say FAILED, then its last lines.
# Usage: failed-tests.sh BUILD_DIR
set -uo pipefail
dir="${1:?usage: failed-tests.sh BUILD_DIR}/Testing/Temporary"
[ -s "$dir/LastTestsFailed.log" ] || exit 0
log="$dir/LastTest.log"
echo "== what the failed tests printed"
while IFS=: read -r _ name; do
  [ -n "$name" ] || continue
  block=$(awk -v name="$name" '
    $0 ~ "^[0-9]+/[0-9]+ Test: " && $3 == name { inside = 1; next }
    inside && /^<end of output>/ { exit }
    inside && !started && /^Output:/ { started = 1; getline; next }
    inside && started { print }' "$log")
  echo "-- $name"
  grep -E "FAILED|failed|got |Error|ERROR|terminate|Sanitizer" <<<"$block" | head -n 20
  echo "   (its last lines:)"
  tail -n 30 <<<"$block"
done <"$dir/LastTestsFailed.log"
