#!/usr/bin/env bash
# Logs in to pantrova-server with curl, writes data, restarts the server and reads the data back.
set -euo pipefail
server="$1"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/served"

start() {
  # A fresh log each time: the old one still names the previous server's port.
  rm -f "$work/out"
  : >"$work/out"
  "$server" --port 0 --data "$work/data" --content "$work/served" >>"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 400); do
    base=$(sed -n 's/^pantrova-server listening on //p' "$work/out")
    [ -n "$base" ] && return 0
    sleep 0.05
  done
  echo "the server did not start:"; cat "$work/out"; exit 1
}

stop() { kill "$pid"; wait "$pid"; pid=""; }

field() { sed -n "s/.*\"$1\":\"\([^\"]*\)\".*/\1/p"; }

start
case "$base" in http://127.0.0.1:*) ;; *) echo "not on loopback: $base"; exit 1 ;; esac
login=$(curl -sf -X POST -H 'Content-Type: application/json' -d '{"deviceId":"curl-device"}' "${base}api/player/login/device")
token=$(echo "$login" | field ConnectAccessToken)
[ ${#token} -eq 64 ] || { echo "no token in: $login"; exit 1; }
curl -sf -X POST -H "Connect-Access-Token: $token" -H 'Content-Type: application/json' \
  -d '{"data":[{"key":"CustomData","value":"saved by curl"},{"key":"GEM","value":"{\"balance\":7,\"itemVersion\":\"1\"}"}]}' \
  "${base}api/player/data/create-multiple-data" >/dev/null
if grep -q "$token" "$work/out"; then echo "the token reached the log"; exit 1; fi
stop

start
read=$(curl -sf -H "Connect-Access-Token: $token" "${base}api/player/data")
expected='{"data":[{"key":"CustomData","value":"saved by curl"},{"key":"GEM","value":"7"}]}'
[ "$read" = "$expected" ] || { echo "read back: $read"; exit 1; }
status=$(curl -s -o /dev/null -w '%{http_code}' -H "Connect-Access-Token: wrong" "${base}api/player/data")
[ "$status" = 401 ] || { echo "wrong token answered $status"; exit 1; }
stop
echo "ok"
