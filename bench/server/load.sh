#!/usr/bin/env bash
# Load figures of the account server: starts korvel-account-server over TLS on 127.0.0.1 with a
# fresh SQLite database, registers an account, and runs wrk with keep-alive connections against
# GET and PUT /progress. Prints requests per second and the 99th percentile latency of each.
# Usage: bench/server/load.sh [BINARY] ; DURATION (seconds, default 10), CONNECTIONS (default 64),
# WRK_THREADS (default 4) and SERVER_THREADS (default: the server's own) change the run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="${1:-$here/../../build/release/server/korvel-account-server}"
duration="${DURATION:-10}"
connections="${CONNECTIONS:-64}"
wrk_threads="${WRK_THREADS:-4}"
[ -x "$binary" ] || { echo "load.sh: no server binary at $binary (build it first)" >&2; exit 1; }
command -v wrk >/dev/null || { echo "load.sh: wrk is not installed" >&2; exit 1; }

work="$(mktemp -d /tmp/korvel-load-XXXXXX)"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=127.0.0.1 \
  -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null

extra=()
[ -n "${SERVER_THREADS:-}" ] && extra+=(--threads "$SERVER_THREADS")
"$binary" serve --listen 127.0.0.1:0 --tls-cert "$work/cert.pem" --tls-key "$work/key.pem" \
  --db "sqlite:$work/accounts.db" "${extra[@]}" 2>"$work/server.log" &
server_pid=$!
port=""
for _ in $(seq 300); do
  port="$(sed -n 's/.*listening on https:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log")"
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { cat "$work/server.log" >&2; exit 1; }
api="https://127.0.0.1:$port/api/word-connect"

token="$(curl -sS --cacert "$work/cert.pem" -H 'Content-Type: application/json' \
  -d '{"identifier":"load@example.com","password":"load test password","displayName":"Load"}' \
  "$api/auth/register" | sed -n 's/.*"token":"\([^"]*\)".*/\1/p')"
[ -n "$token" ] || { echo "load.sh: registration failed" >&2; exit 1; }
export TOKEN="$token"

run() {
  local name="$1" script="$2" output
  output="$(wrk -t "$wrk_threads" -c "$connections" -d "${duration}s" --latency -s "$script" "$api/progress")"
  local rate p99 errors
  rate="$(awk '/^Requests\/sec:/ {print $2}' <<<"$output")"
  p99="$(awk '$1 == "99%" {print $2}' <<<"$output")"
  errors="$(awk '/Non-2xx or 3xx responses:/ {print $NF}' <<<"$output")"
  printf '%-16s %10s requests/s   p99 %8s   non-2xx %s\n' "$name" "$rate" "$p99" "${errors:-0}"
}

echo "korvel-account-server, SQLite, TLS on 127.0.0.1, $connections keep-alive connections, ${duration}s each"
run "GET /progress" "$here/get-progress.lua"
run "PUT /progress" "$here/put-progress.lua"
