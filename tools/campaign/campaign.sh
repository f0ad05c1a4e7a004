#!/usr/bin/env bash
# Plays every level of every cuisine that has a kitchen scene, in order, from a new save, by the play tool's
# autoplay alone, and prints each level's margin: the goal reached against its target and the time left. Each
# cuisine starts where a player who has won every level before it stands (the play tool's `level` line).
#   tools/campaign/campaign.sh [CUISINE ...]      (default: every folder under content/cuisines)
# A lost level is tried again with other random numbers, three tries in all; the run stops at a level that is lost three times and then
# exits 1. Cuisines without a scene are listed and skipped. CONTENT (default build/content) is the data folder.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
play=$root/build/release/bin/pantrova-playtest
content=${CONTENT:-$root/build/content}
data=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$data" "$work"' EXIT
[ -n "${KEEP:-}" ] && trap - EXIT && echo "data $data, work $work"

if [ $# -eq 0 ]; then
  mapfile -t cuisines < <(find "$root/content/cuisines" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
else
  cuisines=("$@")
fi

# The text of a label in a dump, by the end of its path: "Goal/Value" gives 12/30.
label() { sed -n "s|^text .*/$1 \[[^]]*\] \"\(.*\)\"$|\1|p" "$2" | head -n 1; }

failed=0
missing=()
playable=()
for cuisine in "${cuisines[@]}"; do
  id=$(echo "$cuisine" | tr '[:lower:]' '[:upper:]')
  scene="Game_${id/_/}_Scene.yaml"
  # The first kitchen ships in the build; the others are on the content network, which the play tool fetches from.
  if [ -f "$content/scenes/$scene" ] || [ -f "$root/content/served/cdn/scenes/$scene" ]; then
    playable+=("$cuisine")
  else
    missing+=("$id")
  fi
done

for cuisine in "${playable[@]}"; do
  id=$(echo "$cuisine" | tr '[:lower:]' '[:upper:]')
  scene="Game_${id/_/}_Scene"
  levels=$(cut -d, -f1 "$root/content/cuisines/$cuisine/levels.csv" | tail -n +2 | uniq | wc -l)
  level=1
  tries=0
  # The first level of a cuisine after the first is entered as a player who won the cuisines before it.
  enter=()
  [ "$id" != "W01_C01" ] && enter=(--level "${id}_L001")
  while [ "$level" -le "$levels" ]; do
    tries=$((tries + 1))
    name=$(printf '%s_L%03d' "$id" "$level")
    # A level played alone that is lost keeps its kitchen open; the clock past its end tells it was lost.
    limit=$(awk -F, -v n="$level" 'NR > 1 && $1 == n { print $2 + 30; exit }' "$root/content/cuisines/$cuisine/levels.csv")
    printf '# scene: %s\nexpect text Goal/Level %s\nautoplay %s\ndump\nrestart\nwait 1\ndump\n' "$scene" "$name" "$limit" > "$work/level.play"
    "$play" --content "$content" --data "$data" --shots "$work" --seed "$tries" --scene "$scene" "${enter[@]}" "$work/level.play" > "$work/out.txt" 2>&1
    status=$?
    rm -f "$work"/dump*
    csplit -s -f "$work/dump" "$work/out.txt" '/^screen: /' '{*}' 2>/dev/null
    goal=$(label Goal/Value "$work/dump01")
    left=$(label Timer/Value "$work/dump01")
    sub=$(label SubGoal/Value "$work/dump01")
    if [ "$status" -eq 0 ]; then
      # The first dump is the ended level, the second the level the kitchen opens next.
      next=$(label Goal/Level "$work/dump02")
    elif grep -q "the level was still running" "$work/out.txt"; then
      next=$name
    else
      echo "$name  try $tries  the play tool failed:"
      grep -v '^tap \|^text \|^  at ' "$work/out.txt" | tail -n 20
      failed=1
      break 2
    fi
    reached=${goal%%/*}
    target=${goal##*/}
    if [ "$next" != "$name" ]; then
      printf '%s  won   try %d  goal %-9s margin %+d  time left %s  sub-goal %s\n' "$name" "$tries" "$goal" $((reached - target)) "$left" "${sub:--}"
      level=$((level + 1))
      tries=0
      enter=()
    else
      printf '%s  lost  try %d  goal %-9s margin %+d  time left %s  sub-goal %s\n' "$name" "$tries" "$goal" $((reached - target)) "$left" "${sub:--}"
      if [ "$tries" -ge 3 ]; then
        echo "$name lost three times"
        failed=1
        break 2
      fi
    fi
  done
done
for id in "${missing[@]}"; do
  echo "$id: no kitchen scene yet, not played"
done
exit $failed
