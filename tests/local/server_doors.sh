#!/usr/bin/env bash
# pantrova-server tried from outside with curl, on 127.0.0.1 only: bodies past the limit however they are sent,
# unclear lengths, sign-ins without proof, one player reaching for another's letters, items and saved copy, a burst of
# connections, and slow clients. Every check runs; the failed ones are listed at the end.
# Usage: server_doors.sh PANTROVA_SERVER SERVED_FOLDER
set -uo pipefail
server="$1"
served="$2"
work=$(mktemp -d)
pid=""
slow_pids=()
cleanup() {
  for p in "${slow_pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failed=()
check() { # NAME, then a command that must succeed
  local name="$1"
  shift
  if "$@"; then echo "ok     $name"; else echo "FAILED $name"; failed+=("$name"); fi
}
equals() { [ "$1" = "$2" ] || { echo "  got \"$1\", wanted \"$2\""; return 1; }; }

key=$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')
game=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
PANTROVA_SIGN_IN_KEY="$key" "$server" --port 0 --data "$work/data" --content "$served" --game-token "$game" \
  >"$work/out" 2>&1 &
pid=$!
base=""
for _ in $(seq 400); do
  base=$(sed -n 's/^pantrova-server listening on //p' "$work/out")
  [ -n "$base" ] && break
  sleep 0.05
done
[ -n "$base" ] || { echo "the server did not start:"; cat "$work/out"; exit 1; }
case "$base" in http://127.0.0.1:*) ;; *) echo "not on loopback: $base"; exit 1 ;; esac
port=${base#http://127.0.0.1:}
port=${port%/}

# A request of the game: its token, JSON, at most 20 s. Prints the body, then the status on a line of its own.
call() { # METHOD PATH BODY [ACCESS_TOKEN] [curl options...]
  local method="$1" path="$2" body="$3" access="${4:-}"
  shift 4 2>/dev/null || shift $#
  curl -s -m 20 -X "$method" -H "Game-Token: $game" -H 'Content-Type: application/json' \
    ${access:+-H "Connect-Access-Token: $access"} ${body:+--data-binary "$body"} -w '\n%{http_code}' "$@" \
    "$base$path"
}
status() { call "$@" | tail -n 1; }
answer() { call "$@" | sed '$d'; }
field() { sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p" | head -n 1; }
# A sign-in token as the local sign-ins hand them out: the expiry, a dot, the HMAC-SHA256 of kind, expiry and id.
signed() { # KIND ID EXPIRES
  python3 -c 'import hmac, hashlib, sys
kind, account, expires, key = sys.argv[1:]
print(expires + "." + hmac.new(key.encode(), f"{kind}\n{expires}\n{account}".encode(), hashlib.sha256).hexdigest())' \
    "$1" "$2" "$3" "$key"
}
records_bytes() { cat "$work/data/server/"records.sqlite* 2>/dev/null | wc -c; }

# ---- Bodies past the limit (8 MiB), however they are sent ----
# 90,000 log lines of 112 bytes: 9.6 MiB.
python3 - "$work/big.jsonl" <<'EOF'
import sys
with open(sys.argv[1], "w") as f:
    f.write(('{"line":"' + "x" * 100 + '"}\n') * 90000)
EOF
gzip -c "$work/big.jsonl" >"$work/big.jsonl.gz"
before=$(records_bytes)
check "a chunked body past the limit is refused with 413" \
  equals "$(status POST api/logs "" "" -H 'Transfer-Encoding: chunked' --data-binary @"$work/big.jsonl")" 413
check "a compressed body that grows past the limit is refused with 413" \
  equals "$(status POST api/logs "" "" -H 'Content-Encoding: gzip' --data-binary @"$work/big.jsonl.gz")" 413
check "a body with a length past the limit is refused with 413" \
  equals "$(status POST api/logs "" "" --data-binary @"$work/big.jsonl")" 413
check "a chunked body past the limit to another route is refused with 413" \
  equals "$(status POST api/player/data/update-multiple-data "" "" -H 'Transfer-Encoding: chunked' \
    --data-binary @"$work/big.jsonl")" 413
check "a chunked body past the limit to no route is refused with 413" \
  equals "$(status PUT api/nothing/here "" "" -H 'Transfer-Encoding: chunked' --data-binary @"$work/big.jsonl")" 413
after=$(records_bytes)
check "nothing of the refused bodies is stored (records $before -> $after bytes)" test $((after - before)) -lt 1000000
check "a chunked body within the limit is taken" \
  equals "$(answer POST api/logs "" "" -H 'Transfer-Encoding: chunked' --data-binary $'{"a":1}\n{"b":2}\n')" \
  '{"data":{"lines":2}}'

# ---- Lengths that are not clear, on a raw connection ----
raw() { # the request's text; prints the status of the answer
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf '%b' "$1" >&3
  local line=""
  read -r -t 10 -u 3 line
  exec 3<&-
  echo "$line" | cut -d' ' -f2
}
check "two Content-Length headers are refused with 400" equals "$(raw "POST /api/logs HTTP/1.1\r\nHost: l\r\nGame-Token: $game\r\nContent-Length: 8\r\nContent-Length: 1\r\n\r\n{\"a\":1}\n")" 400
check "a length beside chunks is refused with 400" equals "$(raw "POST /api/logs HTTP/1.1\r\nHost: l\r\nGame-Token: $game\r\nContent-Length: 8\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n{\"a\":1}\n\r\n0\r\n\r\n")" 400

# ---- Sign-ins act on proof ----
now=$(date +%s)
tokenA=$(answer POST api/player/login/device '{"deviceId":"device-a"}' | field ConnectAccessToken)
bLogin=$(answer POST api/player/login/google "{\"googleId\":\"g-b\",\"googleAuthToken\":\"$(signed google g-b $((now + 3600)))\",\"deviceId\":\"device-b\"}")
tokenB=$(echo "$bLogin" | field ConnectAccessToken)
playerB=$(echo "$bLogin" | field _id)
check "a sign-in with a valid token is taken" test -n "$tokenB" -a -n "$playerB"
call POST api/player/data/create-multiple-data \
  '{"data":[{"key":"CustomData","value":"the save of B"},{"key":"GEM","value":"{\"balance\":70}"}]}' "$tokenB" \
  >/dev/null
fresh=$(signed google g-b $((now + 3600)))
altered="${fresh%?}$([ "${fresh: -1}" = 0 ] && echo 1 || echo 0)"
for attempt in "by id alone:{\"googleId\":\"g-b\",\"deviceId\":\"device-a\"}" \
  "with a made-up token:{\"googleId\":\"g-b\",\"googleAuthToken\":\"$((now + 3600)).0123456789abcdef\",\"deviceId\":\"device-a\"}" \
  "with an altered token:{\"googleId\":\"g-b\",\"googleAuthToken\":\"$altered\",\"deviceId\":\"device-a\"}" \
  "with an expired token:{\"googleId\":\"g-b\",\"googleAuthToken\":\"$(signed google g-b $((now - 60)))\",\"deviceId\":\"device-a\"}" \
  "with another account's token:{\"googleId\":\"g-b\",\"googleAuthToken\":\"$(signed google g-a $((now + 3600)))\",\"deviceId\":\"device-a\"}" \
  "with a games token at the social login:{\"facebookId\":\"g-b\",\"fbAuthToken\":\"$fresh\",\"deviceId\":\"device-a\"}"; do
  what=${attempt%%:*}
  body=${attempt#*:}
  route=google
  case "$body" in *facebookId*) route=facebook ;; esac
  got=$(call POST "api/player/login/$route" "$body")
  check "a sign-in $what is refused" equals "$(echo "$got" | tail -n 1)" 401
  check "a sign-in $what names no player" bash -c '! grep -q "$1" <<<"$2"' _ "$playerB" "$got"
done
check "B is still logged in after A's attempts" \
  equals "$(answer GET api/player/data "" "$tokenB")" \
  '{"data":[{"key":"CustomData","value":"the save of B"},{"key":"GEM","value":"70"}]}'

# ---- A reaches for B's letters, items and saved copy ----
ids() { answer GET "api/inbox/getMessages?pageIndex=0&read=false" "" "$1" | grep -o '"_id":"[^"]*"' | cut -d'"' -f4; }
lettersB=$(ids "$tokenB")
giftB=$(echo "$lettersB" | head -n 1)
check "B has letters to reach for" test -n "$giftB"
check "A's inbox lists none of B's letters" bash -c '! grep -qxFf <(echo "$1") <(echo "$2")' _ "$lettersB" "$(ids "$tokenA")"
for route in markMessageAsRead markMessageAsDelete; do
  check "A cannot $route B's letter" equals "$(status PUT "api/inbox/$route" \
    "{\"messageIds\":[\"$giftB\"],\"AllMsgFlag\":false,\"latestTimeStamp\":0}" "$tokenA")" 404
done
for letter in $lettersB; do
  check "A cannot claim B's letter $letter" \
    bash -c '[ "$1" = 404 ] || [ "$1" = 400 ]' _ "$(status PUT api/inbox/claimReward "{\"messageId\":\"$letter\"}" "$tokenA")"
done
check "B's letters are as they were" equals "$(ids "$tokenB")" "$lettersB"
check "B buys an item" bash -c 'grep -q "Item bought" <<<"$1"' _ \
  "$(answer POST api/customization/optimizedBuyItem '{"items":[{"name":"S_T_R_8"}]}' "$tokenB")"
check "A does not own B's item" bash -c '! grep -q S_T_R_8 <<<"$1"' _ \
  "$(answer POST api/customization/init '' "$tokenA" | grep -o '"purchaseData":\[[^]]*\]')"
check "A cannot wear B's item" equals "$(status GET api/customization/wearItem/S_T_R_8 "" "$tokenA")" 403
call DELETE api/customization/deleteCustomizationData "" "$tokenA" >/dev/null
check "A's deleting its items leaves B's" bash -c 'grep -q S_T_R_8 <<<"$1"' _ \
  "$(answer POST api/customization/init '' "$tokenB" | grep -o '"purchaseData":\[[^]]*\]')"
call POST api/player/data/update-multiple-data '{"data":[{"key":"CustomData","value":"the save of A"}]}' "$tokenA" \
  >/dev/null
check "A reads only its own saved copy" equals "$(answer GET api/player/data "" "$tokenA")" \
  '{"data":[{"key":"CustomData","value":"the save of A"}]}'
check "B's saved copy is as B left it" equals "$(answer GET api/player/data "" "$tokenB")" \
  '{"data":[{"key":"CustomData","value":"the save of B"},{"key":"GEM","value":"70"}]}'
check "a balance below zero is refused with 400" equals "$(status POST api/player/data/update-multiple-data \
  '{"data":[{"key":"GEM","value":"{\"balance\":-5}"}]}' "$tokenB")" 400
check "the refused balance is not stored" bash -c 'grep -q "\"GEM\",\"value\":\"70\"" <<<"$1"' _ \
  "$(answer GET api/player/data "" "$tokenB")"

# ---- A burst of connections ----
# Forty requests arrive while the server is held still for a moment: each waits in the port's queue and is answered
# as soon as it goes on, none refused at the door and tried again a second later.
kill -STOP "$pid"
for i in $(seq 40); do
  curl -s -o /dev/null -m 10 -w '%{http_code} %{time_total}\n' -H "Game-Token: $game" \
    "${base}api/globalConfig/serverTime" >"$work/burst.$i" &
  slow_pids+=($!)
done
sleep 0.3
kill -CONT "$pid"
wait "${slow_pids[@]}"
slow_pids=()
burst=$(cat "$work"/burst.* | sort -k2 -n | tail -n 1)
check "a burst of 40 connections is answered from the queue (the slowest, status and seconds: $burst)" \
  python3 -c 'import sys; sys.exit(0 if sys.argv[1] == "200" and float(sys.argv[2]) < 0.9 else 1)' $burst

# ---- Slow clients ----
# Each opens a request and sends one byte every 3 s, six at most; it notes when the server drops it.
slow() {
  local started=$SECONDS
  exec 3<>"/dev/tcp/127.0.0.1/$port" || return
  printf 'POST /api/logs HTTP/1.1\r\nHost: l\r\n' >&3
  for _ in 1 2 3 4 5 6; do
    read -r -t 3 -u 3 _
    # A read that does not time out met the end: the server closed the connection.
    if [ $? -le 128 ]; then echo $((SECONDS - started)) >"$work/slow.$1"; return; fi
    printf 'X' >&3 2>/dev/null || { echo $((SECONDS - started)) >"$work/slow.$1"; return; }
  done
  echo kept >"$work/slow.$1"
}
for i in $(seq 32); do
  slow "$i" &
  slow_pids+=($!)
done
sleep 1
took=$(curl -s -o /dev/null -m 10 -w '%{http_code} %{time_total}' -H "Game-Token: $game" \
  "${base}api/globalConfig/serverTime")
check "with 32 slow clients a request is answered within a second (status and seconds: $took)" \
  python3 -c 'import sys; sys.exit(0 if sys.argv[1] == "200" and float(sys.argv[2]) < 1.0 else 1)' $took
wait "${slow_pids[@]}"
slow_pids=()
kept=$(cat "$work"/slow.* | grep -c kept)
latest=$(cat "$work"/slow.* | grep -v kept | sort -n | tail -n 1)
check "every slow client is dropped within a few seconds (kept: $kept, the last dropped after ${latest:-?} s)" \
  bash -c '[ "$1" = 0 ] && [ "${2:-99}" -le 9 ]' _ "$kept" "$latest"

if grep -q "$tokenB\|$key" "$work/out"; then failed+=("a token or the key reached the log"); fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "${#failed[@]} checks failed:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "ok"
