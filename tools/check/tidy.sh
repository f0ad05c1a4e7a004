#!/usr/bin/env bash
# clang-tidy's bug-finding checks (.clang-tidy) over the sources of src, tools and tests, or over the files named.
# The build's compile commands load precompiled headers that clang-tidy cannot read, so it runs on a copy of them
# that includes the headers' sources instead: through the compiler's own -include, since the driver's would pick
# up the built header again beside its source (and refuse it where another -include comes first, as in the tests).
# Needs a configured build/release; TIDY_JOBS (default 3) files at once.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
db=build/release/tidy
mkdir -p "$db"
python3 - build/release/compile_commands.json "$db/compile_commands.json" <<'PY'
import json, os, re, sys
entries = json.load(open(sys.argv[1]))
# A source built into two programs with the same flags (the play tool's, also linked into the bench) is checked
# once: clang-tidy runs every command of a file, and these differ only in the object they write.
seen, kept = set(), []
for e in entries:
    e["command"] = re.sub(r"-Xclang -include-pch -Xclang \S+ ", "", e["command"])
    key = (e["file"], re.sub(r" -o \S+", "", e["command"]))
    if key not in seen:
        seen.add(key)
        kept.append(e)
entries = kept
# Written whole and then moved, so that a run already going never reads half of it.
with open(sys.argv[2] + ".new", "w") as out:
    json.dump(entries, out, indent=0)
os.replace(sys.argv[2] + ".new", sys.argv[2])
PY
if [ $# -gt 0 ]; then
  files=()
  for f in "$@"; do files+=("$(realpath "$f")"); done
  set -- "${files[@]}"
else
  set -- "$root/(src|tools|tests)/"
fi
exec run-clang-tidy-19 -p "$db" -j "${TIDY_JOBS:-3}" -quiet "$@"
