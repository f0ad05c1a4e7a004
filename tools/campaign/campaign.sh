#!/usr/bin/env bash
# Plays every level of every cuisine that has a kitchen scene, in order, by the play tool's autoplay alone, and
# prints each level's margin: the goal reached against its target, the time left and what the level counted.
# Between levels it buys, with the coins and gems the levels paid, what the wallet affords on the upgrade market
# (the play tool's `buy-upgrades`: the upgrade screen's own purchase, cheapest first; nothing is bought for money and
# no video is watched) and moves the clock a day on, so the deliveries arrive and the lives refill; a second
# purchase then hands the deliveries over, as the hub does when it opens, before the next level's kitchen loads.
# Each cuisine starts where a player who has won every level before it stands (the play tool's `level` line). One
# after another the cuisines share one save, as one player's road from a new save; played side by side each has a
# new save of its own, which starts the cuisine with the coins of a new player.
#   tools/campaign/campaign.sh [CUISINE ...]      (default: every folder under content/cuisines)
# A lost level is tried again with other random numbers, three tries in all; a cuisine stops at a level that is lost
# three times, and the run then exits 1. Cuisines without a scene are listed and skipped. CONTENT (default
# build/content) is the data folder; JOBS (default 1) cuisines are played side by side, each printed when done;
# PLAYTEST (default the release build's) is the play tool. A level is counted won only when the game booked a win and
# its goal was reached: one booked won below its goal stops the run with exit 1.
# At the end a line a cuisine sums it up: the levels won, those that needed another try, and the smallest, middle
# and largest margins, the smallest with its level.
# IDLE=1 plays every level instead as a player who does nothing: each level is entered as a player who has won
# the ones before it and had their lessons, its clock runs out without a tap, and the level must stay the one to play
# (the save still counts only the levels before it as won). A level won so, or one whose clock still runs (a lesson
# waiting for its tap, named by its first words), is named; the run exits 1 when a level outside the lessons was won
# or held. The lessons are the levels whose
# table rows have lesson guests. At the end a line a cuisine counts the levels lost, held and won.
# NO_UPGRADES=1 plays as a player who buys nothing: no upgrade is bought between levels (the clock still moves a day
# on, for the lives). That player must lose each cuisine's last level: the run exits 1 when a last level is won, and
# a last level lost three times counts as the outcome wanted.
# FROM=N starts each cuisine at its level N, FROM=last at its last level, entered as a player who has won the ones
# before it (nothing bought on the way), e.g. `NO_UPGRADES=1 FROM=last`.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
play=${PLAYTEST:-$root/build/release/bin/pantrova-playtest}
content=${CONTENT:-$root/build/content}
jobs=${JOBS:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
[ -n "${KEEP:-}" ] && trap - EXIT && echo "scratch $scratch"

if [ $# -eq 0 ]; then
  # The campaign's cuisines (w01_c01 ...); a live event's tables live beside them and are played inside the event.
  mapfile -t cuisines < <(find "$root/content/cuisines" -mindepth 1 -maxdepth 1 -type d -name 'w[0-9]*_c[0-9]*' \
    -printf '%f\n' | sort)
else
  cuisines=("$@")
fi

# The text of a label in a dump, by the end of its path: "Goal/Value" gives 12/30.
label() { sed -n "s|^text .*/$1 \[[^]]*\] \"\(.*\)\"$|\1|p" "$2" | head -n 1; }
# The first line of a lesson's words in a dump, without their markup.
lesson() {
  local words
  words=$(sed -n 's|^text .*/Tutorial(Clone)/Bubble/Text \[[^]]*\] "\(.*\)$|\1|p' "$1" | head -n 1 | sed 's/"$//; s/<[^>]*>//g')
  echo "${words:-a hand, no words}"
}

# Plays one cuisine on its own save; prints a line per level tried; exits 1 when a level is lost three times.
campaign() {
  local cuisine=$1 id scene levels level tries name limit status goal left sub next reached target margin share
  local data=$scratch/save work=$scratch/$cuisine/work
  [ "$jobs" -gt 1 ] && data=$scratch/$cuisine/save
  mkdir -p "$data" "$work"
  id=$(echo "$cuisine" | tr '[:lower:]' '[:upper:]')
  scene="Game_${id/_/}_Scene"
  levels=$(cut -d, -f1 "$root/content/cuisines/$cuisine/levels.csv" | tail -n +2 | uniq | wc -l)
  level=${FROM:-1}
  [ "$level" = last ] && level=$levels
  tries=0
  # The first level of a cuisine after the first is entered as a player who won the cuisines before it, and so is
  # the level a run starts from.
  local enter=() buy=buy-upgrades
  [ "$id" != "W01_C01" ] || [ "$level" -gt 1 ] && enter=(--level "$(printf '%s_L%03d' "$id" "$level")")
  # A player who buys nothing only lets the day pass.
  [ -n "${NO_UPGRADES:-}" ] && buy="# no purchase"
  while [ "$level" -le "$levels" ]; do
    tries=$((tries + 1))
    name=$(printf '%s_L%03d' "$id" "$level")
    # A level played alone that is lost keeps its kitchen open; the clock past its end tells it was lost.
    limit=$(awk -F, -v n="$level" 'NR > 1 && $1 == n { print $2 + 30; exit }' "$root/content/cuisines/$cuisine/levels.csv")
    # The purchases follow the level's end, before the game quits: a kitchen level that is quit while it runs puts
    # the wallet back as it was when the level started.
    # A day later the deliveries have come; the second purchase hands them over, as the hub does when it opens, and
    # buys what their next steps cost, if the wallet holds it.
    # The level's id on the HUD is hidden from players, so the dumps do not show it; after the restart a picture
    # is taken only when the kitchen opens the same level again.
    printf '# scene: %s\nexpect text Goal/Level %s\nautoplay %s\ndump\nwait 3\n%s\nclock +1d\n%s\nwait 1\nrestart\nwait 1\ndump\nif text Goal/Level %s then shot same-level\n' \
      "$scene" "$name" "$limit" "$buy" "$buy" "$name" > "$work/level.play"
    rm -f "$work/same-level.png"
    "$play" --content "$content" --data "$data" --shots "$work" --seed "$tries" --scene "$scene" "${enter[@]}" \
      "$work/level.play" > "$work/out.txt" 2>&1
    status=$?
    rm -f "$work"/dump*
    csplit -s -f "$work/dump" "$work/out.txt" '/^screen: /' '{*}' 2>/dev/null
    goal=$(label Goal/Value "$work/dump01")
    left=$(label Timer/Value "$work/dump01")
    sub=$(label SubGoal/Value "$work/dump01")
    if [ "$status" -eq 0 ]; then
      # A level is won when the game booked a win and the kitchen then opens another level. A level whose sub-goal
      # failed ends without a win, and the kitchen opens it again.
      next=$name
      if grep -q "On Level Completed .*isWin = True" "$work/out.txt" && [ ! -f "$work/same-level.png" ]; then
        next=next
      fi
    elif grep -q "the level was still running" "$work/out.txt"; then
      next=$name
    else
      echo "$name  try $tries  the play tool failed:"
      grep -v '^tap \|^text \|^  at ' "$work/out.txt" | tail -n 20
      return 1
    fi
    reached=${goal%%/*}
    target=${goal##*/}
    margin=$((reached - target))
    share=$((margin * 100 / (target > 0 ? target : 1)))
    if [ "$next" != "$name" ] && [ "$margin" -lt 0 ]; then
      printf '%s  WON WITH ITS GOAL UNMET  goal %s  time left %s  sub-goal %s\n' "$name" "$goal" "$left" "${sub:--}"
      return 1
    fi
    if [ "$next" != "$name" ]; then
      printf '%s  won   try %d  goal %-9s margin %+d (%+d%%)  time left %s  sub-goal %s  upgrades bought %d delivered %d\n' \
        "$name" "$tries" "$goal" "$margin" "$share" "$left" "${sub:--}" "$(grep -c '^bought ' "$work/out.txt")" \
        "$(grep -c '^delivered ' "$work/out.txt")"
      if [ -n "${NO_UPGRADES:-}" ] && [ "$level" -eq "$levels" ]; then
        echo "$name won without upgrades"
        return 1
      fi
      level=$((level + 1))
      tries=0
      enter=()
    else
      printf '%s  lost  try %d  goal %-9s margin %+d (%+d%%)  time left %s  sub-goal %s\n' "$name" "$tries" "$goal" \
        "$margin" "$share" "$left" "${sub:--}"
      sed -n 's/^level summary: /    /p' "$work/out.txt" | head -n 1
      if [ "$tries" -ge 3 ]; then
        if [ -n "${NO_UPGRADES:-}" ] && [ "$level" -eq "$levels" ]; then
          echo "$name lost three times without upgrades, as it should be"
          return 0
        fi
        echo "$name lost three times"
        return 1
      fi
    fi
  done
}

# Plays a level whose clock stopped in a kitchen tried alone again as the game does, from the hub through its
# screens to the kitchen, and lets its clock run without a tap. Returns 0 when the goal-not-met popup stands at the
# end (the level is lost), 1 when a lesson waits for its tap, 2 for anything else.
held() {
  local name=$1 limit=$2 work=$3 status
  rm -f "$work"/idle-lost.png "$work"/idle-lesson.png
  {
    echo "include $root/tests/play/steps/to-hub.play"
    echo "tap ResturantScreen/Play"
    echo "until visible PowerupSelectScreen/Frame/Play or visible LevelGoalsScreen(Clone)/Board/Tap"
    echo "wait 0.5"
    echo "if visible PowerupSelectScreen/Frame/Play then tap PowerupSelectScreen/Frame/Play"
    echo "until visible LevelGoalsScreen(Clone)/Board/Tap"
    echo "tap LevelGoalsScreen(Clone)/Board/Tap"
    echo "until visible KitchenScreen/Timer"
    echo "wait $limit"
    echo "if popup GoalNotMetPopup then shot idle-lost"
    echo "if visible Tutorial(Clone)/Bubble/Text or visible Tutorials/Hand or visible Tutorials/FoodHintHand then shot idle-lesson"
    echo "if visible Tutorials/BurnHintHand or visible Tutorials/CoinHintHand then shot idle-lesson"
    echo "expect save PROGRESSION_DATA.completion.level $((10#${name##*_L} - 1))"
    echo "dump"
  } > "$work/held.play"
  "$play" --content "$content" --shots "$work" --level "$name" "$work/held.play" > "$work/held.txt" 2>&1
  status=$?
  [ "$status" -eq 0 ] && [ -f "$work/idle-lost.png" ] && return 0
  [ "$status" -eq 0 ] && [ -f "$work/idle-lesson.png" ] && return 1
  grep -v '^tap \|^text \|^  at ' "$work/held.txt" | tail -n 5 | sed 's/^/    /'
  return 2
}

# Plays every level of one cuisine without a tap; prints a line per level; exits 1 when one outside the lessons is
# won.
idle() {
  local cuisine=$1 id scene levels level name limit status goal left guests lessons failed=0
  local table=$root/content/cuisines/$cuisine/levels.csv work=$scratch/$cuisine/work
  mkdir -p "$work"
  id=$(echo "$cuisine" | tr '[:lower:]' '[:upper:]')
  scene="Game_${id/_/}_Scene"
  levels=$(cut -d, -f1 "$table" | tail -n +2 | uniq | wc -l)
  # The rows with a lesson guest (TutorialCustomers, IsTutorialCustomer).
  lessons=" $(awk -F, 'NR > 1 && ($13 > 0 || $33 == "True") { print $1 }' "$table" | uniq | tr '\n' ' ') "
  local from=${FROM:-1}
  [ "$from" = last ] && from=$levels
  for level in $(seq "$from" "$levels"); do
    name=$(printf '%s_L%03d' "$id" "$level")
    limit=$(awk -F, -v n="$level" 'NR > 1 && $1 == n { print $2 + 30; exit }' "$table")
    # The save still counts the levels before it as the ones won when the level is lost.
    printf '# scene: %s\nexpect text Goal/Level %s\nwait %s\ndump\nexpect save PROGRESSION_DATA.completion.level %d\n' \
      "$scene" "$name" "$limit" $((level - 1)) > "$work/level.play"
    "$play" --content "$content" --shots "$work" --scene "$scene" --level "$name" "$work/level.play" \
      > "$work/out.txt" 2>&1
    status=$?
    rm -f "$work"/dump*
    csplit -s -f "$work/dump" "$work/out.txt" '/^screen: /' '{*}' 2>/dev/null
    if [ "$status" -ne 0 ] && ! grep -q "^$work/level.play:5: " "$work/out.txt"; then
      echo "$name  the play tool failed:"
      grep -v '^tap \|^text \|^  at ' "$work/out.txt" | tail -n 20
      return 1
    fi
    goal=$(label Goal/Value "$work/dump01")
    left=$(label Timer/Value "$work/dump01")
    guests=$(label Guests/Value "$work/dump01")
    # A level ends when its clock runs out or when no guest is left to come.
    if [ "$status" -eq 0 ] && { [ "$left" = "0:00" ] || [ "$guests" = "0" ]; }; then
      printf '%s  lost  goal %-9s time left %s\n' "$name" "$goal" "$left"
    elif [ "$status" -eq 0 ]; then
      # The clock stopped with guests to come. A kitchen tried alone has neither the popups nor every lesson of the
      # game, so the level is played once more as the game plays it, from the hub, and what stands then tells it.
      held "$name" "$limit" "$work"
      case $? in
        0) printf '%s  lost  goal %-9s time left %s  (from the hub: the goal-not-met popup)\n' "$name" "$goal" "$left" ;;
        1) printf '%s  held  goal %-9s time left %s, %s guests to come  (from the hub: a lesson waits for a tap: %s)\n' \
          "$name" "$goal" "$left" "$guests" "$(lesson "$work/held.txt")" ;;
        *)
          printf '%s  HELD OUTSIDE THE LESSONS  goal %-9s time left %s, %s guests to come\n' "$name" "$goal" "$left" \
            "$guests"
          failed=1
          ;;
      esac
    elif [[ "$lessons" == *" $level "* ]]; then
      printf '%s  won   goal %-9s time left %s  (a lesson)\n' "$name" "$goal" "$left"
    else
      printf '%s  WON BY DOING NOTHING  goal %-9s time left %s\n' "$name" "$goal" "$left"
      failed=1
    fi
  done
  return $failed
}

# One line for a cuisine's played levels: how many were won, how many needed another try, and the margins.
summary() {
  local id=$1 won shares
  won=$(grep ' won   try ' || true)
  if [ -z "$won" ]; then
    echo "$id  no level won"
    return
  fi
  # The share of each won level, smallest first, with its level.
  shares=$(echo "$won" | sed 's/^\([^ ]*\) .*margin [^ ]* (+*\([-0-9]*\)%).*$/\2 \1/' | sort -n -s -k1,1)
  echo "$shares" | awk -v id="$id" -v again="$(echo "$won" | grep -vc ' try 1 ')" '
    { share[NR] = $1 + 0; level[NR] = $2 }
    END {
      printf "%s  %d won, %d needing another try, margin smallest %+d%% (%s), median %+d%%, largest %+d%%\n", id,
        NR, again, share[1], level[1], share[int((NR + 1) / 2)], share[NR]
    }'
}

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

failed=0
running=0
for cuisine in "${playable[@]}"; do
  run=campaign
  [ -n "${IDLE:-}" ] && run=idle
  ("$run" "$cuisine" > "$scratch/$cuisine.txt" 2>&1; echo $? > "$scratch/$cuisine.status") &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
for cuisine in "${playable[@]}"; do
  cat "$scratch/$cuisine.txt"
  [ "$(cat "$scratch/$cuisine.status" 2>/dev/null)" = 0 ] || failed=1
done
echo
if [ -z "${IDLE:-}" ]; then
  echo "margins:"
  for cuisine in "${playable[@]}"; do
    summary "$(echo "$cuisine" | tr '[:lower:]' '[:upper:]')" < "$scratch/$cuisine.txt"
  done
else
  echo "levels played without a tap:"
  for cuisine in "${playable[@]}"; do
    printf '%s  lost %d, held by a lesson %d, held outside the lessons %d, won in a lesson %d, won by doing nothing %d\n' \
      "$(echo "$cuisine" | tr '[:lower:]' '[:upper:]')" "$(grep -c '  lost  ' "$scratch/$cuisine.txt")" \
      "$(grep -c '  held  ' "$scratch/$cuisine.txt")" "$(grep -c 'HELD OUTSIDE' "$scratch/$cuisine.txt")" \
      "$(grep -c '  won   ' "$scratch/$cuisine.txt")" "$(grep -c 'WON BY DOING' "$scratch/$cuisine.txt")"
  done
fi
for id in "${missing[@]}"; do
  echo "$id: no kitchen scene yet, not played"
done
exit $failed
