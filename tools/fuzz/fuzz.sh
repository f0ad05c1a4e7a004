#!/usr/bin/env bash
# make fuzz: builds the readers of outside input as libFuzzer programs (address and undefined-behaviour sanitizers
# on) and runs each for FUZZ_SECONDS (default 60) from a seed corpus made of the shipped content and the corpus kept
# in tests/fuzz. A reader that crashes, hangs, runs out of memory or breaks its own checks is named with the input
# that did it; the exit status is non-zero then.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-2}
targets=${FUZZ_TARGETS:-save levels remote richtext server tutorials challenges events avatar}
out=build/fuzz
cmake --preset fuzz >/dev/null
build_targets=()
for t in $targets; do build_targets+=("pantrova-fuzz-$t"); done
cmake --build $out -j "${JOBS:-4}" --target "${build_targets[@]}"

# Seeds: the kept corpus, and what the game itself ships of each kind.
seeds=$out/seeds
rm -rf "$seeds"
for t in $targets; do mkdir -p "$seeds/$t" "$out/corpus/$t" "$out/crashes"; cp tests/fuzz/$t/* "$seeds/$t/" 2>/dev/null || true; done
copy() { local t=$1; shift; [ -d "$seeds/$t" ] || return 0; for f in "$@"; do [ -f "$f" ] && cp "$f" "$seeds/$t/$(echo "$f" | tr / _)"; done; }
copy levels content/cuisines/*/*.csv tests/play/served/*.csv
copy remote content/config/remote/*.json content/served/remote-config/*.json tests/play/served/*.json
# A shipped file as the seed of a reader that the input's first byte picks.
picked() { local t=$1 pick=$2 f=$3; [ -d "$seeds/$t" ] && [ -f "$f" ] || return 0
  { printf "\\$(printf %03o "$pick")"; cat "$f"; } >"$seeds/$t/$pick-$(echo "$f" | tr / _)"; }
for f in content/config/tutorials/ui/TutorialCollection.json; do picked tutorials 1 "$f"; done
for f in content/config/tutorials/W*.json; do picked tutorials 2 "$f"; done
if [ -d "$seeds/tutorials" ]; then
  # The trigger list as the remote global data carries it.
  python3 -c 'import json,sys; sys.stdout.write("\0" + json.dumps(json.load(open(sys.argv[1]))["FTUETriggerJson"]))' \
    content/config/remote/globalGameData.json >"$seeds/tutorials/0-triggers.json"
fi
for f in content/DailyChallenge/Data/*.txt; do picked challenges 0 "$f"; done
picked challenges 1 content/Achievement/Data/Achievement.txt
for f in content/config/events/EventScheduleList.json content/config/remote/eventSchedulesListData.json \
  content/served/remote-config/eventSchedulesListData.json; do picked events 0 "$f"; done
picked events 1 content/config/remote/carnivelEventProgression.json
pick=0
for f in slots_info mlthumb_settings cached_slots expressionDataEye expressionDataEyeBrows expressionDataLip; do
  picked avatar $pick content/PlayerCustomization/$f.json; pick=$((pick + 1))
done
picked avatar 6 content/PlayerCustomization/data_Live/colorCodes
picked avatar 10 content/PlayerCustomization/defaultAssetLoaderData.json
# The part files of the saves the soak made, when it has run: real saves of every stage of the game.
pick=0
for part in ECONOMY_DATA PLAYER_DATA INVENTORY_DATA SELECTION_DATA NARRATIVE_DATA PROGRESSION_DATA UISAVE_DATA \
  PREF_STORAGE GAMEVARSAVE_DATA DCSAVE_DATA ACSAVE_DATA POPUPSAVE_DATA OFFERSAVE_DATA REMOTEFILES_DATA \
  CHEFSTREAKSAVE_DATA CTASAVE_DATA EVENTSYSTEM_DATA RATEUSDATA TUTORIAL_DATA; do
  for f in build/soak/saves/*/tarvo/save/$part.tarvo; do picked save $pick "$f"; done
  pick=$((pick + 1))
done
if [ -d "$seeds/richtext" ]; then
  # Every text of the English and Spanish tables that holds markup.
  python3 - "$seeds/richtext" content/text/Localization/Default/Common/UI/English.json \
    content/served/cdn/common/localization/Default/Common/UI/Spanish.json <<'PY'
import json, sys, hashlib
out = sys.argv[1]
for table in sys.argv[2:]:
    def walk(v):
        if isinstance(v, dict):
            for x in v.values(): yield from walk(x)
        elif isinstance(v, list):
            for x in v: yield from walk(x)
        elif isinstance(v, str) and "<" in v:
            yield v
    for text in walk(json.load(open(table, encoding="utf-8"))):
        name = hashlib.sha1(text.encode()).hexdigest()[:12]
        open(f"{out}/text-{name}.txt", "w", encoding="utf-8").write(text)
PY
fi

run() {
  local t=$1
  local log=$out/fuzz-$t.log
  if $out/bin/pantrova-fuzz-$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
      -print_final_stats=1 -artifact_prefix="$out/crashes/$t-" "$out/corpus/$t" "$seeds/$t" >"$log" 2>&1; then
    printf '%-9s ok      %s\n' "$t" "$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2 " runs"}')"
  else
    printf '%-9s FAILED  %s\n' "$t" "$(grep -m1 -E 'ERROR|deadly signal|Timeout|out-of-memory' "$log" || echo "see $log")"
    grep -m1 'Test unit written to' "$log" | sed 's/^/          /' || true
    return 1
  fi
}
export -f run
export out seeds seconds
echo "fuzzing each reader for ${seconds} s"
status=0
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run {}' || status=1
[ $status -eq 0 ] && echo "fuzz: every reader held" || echo "fuzz: a reader failed; the inputs are in $out/crashes (replay one with pantrova-fuzz-NAME FILE)" >&2
exit $status
