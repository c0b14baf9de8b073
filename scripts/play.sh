#!/usr/bin/env bash
# play.sh [game options...]: installs what is missing, builds, and plays the game against a local
# account server. play.sh --web builds the browser build instead, serves it from the same server
# under /play/ and prints the address to open (until Ctrl-C). On first use it makes a self-signed certificate for 127.0.0.1 in the data
# folder; each run starts korvel-account-server on 127.0.0.1 (SQLite in the same folder,
# development game-services provider on), points the game at it, and stops the server when the
# game exits. WORDCONNECT_DEV_SERVER_DIR moves that folder; WORDCONNECT_DEV_PORT (default 8443)
# picks the port; a port that is taken gives way to a free one.
set -euo pipefail
cd "$(dirname "$0")/.."
web=""
if [ "${1:-}" = "--web" ]; then
  web=1
  shift
fi
./scripts/setup.sh
./scripts/build.sh release
if [ -n "$web" ]; then
  ./scripts/build-web.sh build/web
fi

server_binary=build/release/server/korvel-account-server
game_binary=build/release/src/App/wordconnect
folder="${WORDCONNECT_DEV_SERVER_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/wordconnect/dev-server}"
cert="$folder/cert.pem"
key="$folder/key.pem"
log="$folder/server.log"
mkdir -p "$folder"
chmod 700 "$folder"

# A certificate that is missing or expires within a day is made anew.
if [ ! -f "$key" ] || ! openssl x509 -checkend 86400 -noout -in "$cert" >/dev/null 2>&1; then
  echo "play: creating a self-signed certificate for 127.0.0.1 in $folder" >&2
  (umask 077 && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 825 \
    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout "$key" -out "$cert" 2>/dev/null)
fi

server_pid=""
game_pid=""
# Stops one started process: SIGTERM, then waits for it.
stop_process() {
  if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}
stop_server() {
  stop_process "$server_pid"
  server_pid=""
}
stop_all() {
  stop_process "$game_pid"
  stop_server
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Starts the server on port $1 (0: a free one) and sets `port` to the port it listens on; fails
# when the server exits first (a taken port) or prints no start-up line within 15 seconds.
start_server() {
  : >"$log"
  "$server_binary" serve --listen "127.0.0.1:$1" --tls-cert "$cert" --tls-key "$key" \
    --db "sqlite:$folder/accounts.db" --assets "$PWD/assets" --dev-game-services ${web:+--web-game build/web} \
    >>"$log" 2>&1 &
  server_pid=$!
  for _ in $(seq 300); do
    port="$(sed -n 's/.*listening on https:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log" | head -n 1)"
    [ -n "$port" ] && return 0
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  stop_server
  return 1
}

port=""
wanted_port="${WORDCONNECT_DEV_PORT:-8443}"
if ! start_server "$wanted_port"; then
  echo "play: port $wanted_port is not available; using a free port" >&2
  start_server 0 || { cat "$log" >&2; echo "play: the account server did not start" >&2; exit 1; }
fi

api="https://127.0.0.1:$port/api/word-connect"
# Any HTTP answer (401 without a session) shows that TLS and the API are up.
answered=""
for _ in $(seq 100); do
  status="$(curl -s -o /dev/null -w '%{http_code}' --cacert "$cert" "$api/progress" || true)"
  [ "$status" != "000" ] && [ -n "$status" ] && { answered=1; break; }
  sleep 0.1
done
[ -n "$answered" ] || { cat "$log" >&2; echo "play: the account server does not answer at $api" >&2; exit 1; }
echo "play: account server at $api (site https://127.0.0.1:$port/, log $log)" >&2

if [ -n "$web" ]; then
  echo "play: open https://127.0.0.1:$port/play/ in a browser (accept the self-signed certificate once); Ctrl-C stops the server" >&2
  wait "$server_pid" || true
  exit 0
fi

# In the background so that a signal to this script is handled at once (the trap stops both).
"$game_binary" --api "$api" --ca-file "$cert" "$@" &
game_pid=$!
status=0
wait "$game_pid" || status=$?
game_pid=""
exit $status
