#!/usr/bin/env bash
# Load figures of the account server, in one run on this machine beside nginx:
#   - GET /progress on SQLite and nginx (2 workers) serving a file of the same size as its reply
#     over TLS, in ROUNDS (default 3) alternating runs each, so both meet the same machine (other
#     work on it changes the figures from minute to minute); the medians and their ratio;
#   - PUT /progress to one account on SQLite;
#   - PUT /progress spread over 256 accounts on PostgreSQL (a throw-away cluster, as the tests
#     use: fsync off), when PostgreSQL is installed;
#   - HOLD (default 10000) keep-alive connections held open: the server's resident memory and
#     the time a fresh client then waits for GET /progress.
# wrk runs with keep-alive connections; every PUT raises a score, so every PUT writes.
# Usage: bench/server/load.sh [BINARY] ; DURATION (seconds, default 10), CONNECTIONS (default 64),
# WRK_THREADS (default 4), ROUNDS, HOLD (default 10000) and SERVER_ARGS (extra serve options) change
# the run. SERVER_CPUS and CLIENT_CPUS (taskset core lists, such as 12-13 and 14) keep the serving
# side (the account server, nginx, PostgreSQL) and the loading side (wrk, the connection holder,
# curl) on cores of their own, away from other work on a shared machine; unset, nothing is pinned.
# Prints one line per figure: "<name>: <value> <unit>".
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
binary="$(realpath "${1:-$root/build/release/server/korvel-account-server}")"
duration="${DURATION:-10}"
connections="${CONNECTIONS:-64}"
wrk_threads="${WRK_THREADS:-4}"
hold="${HOLD:-10000}"
rounds="${ROUNDS:-3}"
server_cpus="${SERVER_CPUS:-}"
client_cpus="${CLIENT_CPUS:-}"
read -r -a server_args <<<"${SERVER_ARGS:-}"
[ -x "$binary" ] || { echo "load.sh: no server binary at $binary (build it first)" >&2; exit 1; }
command -v wrk >/dev/null || { echo "load.sh: wrk is not installed" >&2; exit 1; }
command -v nginx >/dev/null || { echo "load.sh: nginx is not installed (scripts/setup.sh)" >&2; exit 1; }
# Ten thousand connections need as many descriptors in the server and in the holder.
ulimit -n "$(ulimit -Hn)"

# shellcheck source=scripts/test-services.sh
source "$root/scripts/test-services.sh"

work="$(mktemp -d /tmp/korvel-load-XXXXXX)"
# nginx's workers may run as another user: they read the served file from here.
chmod 755 "$work"
server_pid=""
nginx_started=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  server_pid=""
}
cleanup() {
  stop_server
  [ -n "$nginx_started" ] && nginx -p "$work" -c "$work/nginx.conf" -e "$work/nginx-error.log" -s stop 2>/dev/null
  stop_test_postgres
  rm -rf "$work"
}
trap cleanup EXIT

# Prefixes that run a command on the serving side's or the loading side's cores (taskset execs
# the command, so a background one keeps its process id in $!).
serving=()
loading=()
[ -n "$server_cpus" ] && serving=(taskset -c "$server_cpus")
[ -n "$client_cpus" ] && loading=(taskset -c "$client_cpus")
# serving_side FUNCTION: runs a shell function of this script (which starts daemons) with this
# shell on the serving side's cores, so that what it starts inherits them.
serving_side() {
  [ -z "$server_cpus" ] && { "$@"; return; }
  local all
  all="$(taskset -pc $$ | sed 's/.*: //')"
  taskset -pc "$server_cpus" $$ >/dev/null
  "$@"
  taskset -pc "$all" $$ >/dev/null
}

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=127.0.0.1 \
  -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null

# start_server DATABASE: starts the server and sets `port` and `api` (its API address).
start_server() {
  "${serving[@]}" "$binary" serve --listen 127.0.0.1:0 --tls-cert "$work/cert.pem" --tls-key "$work/key.pem" --db "$1" \
    --address-attempts 1000000 "${server_args[@]}" >"$work/server.log" 2>&1 &
  server_pid=$!
  port=""
  for _ in $(seq 600); do
    port="$(sed -n 's/.*listening on https:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)"
    [ -n "$port" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$port" ] || { cat "$work/server.log" >&2; exit 1; }
  api="https://127.0.0.1:$port/api/word-connect"
}

# start_nginx: nginx with 2 workers serving $work/www over TLS with the same certificate; sets
# `nginx_port`.
start_nginx() {
  nginx_port="$(_free_port)"
  cat >"$work/nginx.conf" <<CONFIG
worker_processes 2;
worker_rlimit_nofile 20000;
daemon on;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 10000; }
http {
  access_log $work/nginx-access.log;
  client_body_temp_path $work/nginx-temp;
  proxy_temp_path $work/nginx-temp;
  fastcgi_temp_path $work/nginx-temp;
  uwsgi_temp_path $work/nginx-temp;
  scgi_temp_path $work/nginx-temp;
  keepalive_requests 1000000;
  keepalive_timeout 60s;
  server {
    listen 127.0.0.1:$nginx_port ssl;
    ssl_certificate $work/cert.pem;
    ssl_certificate_key $work/key.pem;
    ssl_protocols TLSv1.2 TLSv1.3;
    location / { root $work/www; default_type application/json; }
  }
}
CONFIG
  "${serving[@]}" nginx -p "$work" -c "$work/nginx.conf" -e "$work/nginx-error.log"
  nginx_started=1
}

# register COUNT FILE: makes COUNT accounts (8 at a time) and writes their tokens to FILE.
register() {
  seq "$1" | "${loading[@]}" xargs -P 8 -I{} curl -sS --cacert "$work/cert.pem" -H 'Content-Type: application/json' \
    -d '{"identifier":"load-{}@example.com","password":"load test password","displayName":"Load"}' \
    "$api/auth/register" -o "$work/registered-{}.json"
  cat "$work"/registered-*.json | grep -o '"token":"[^"]*"' | cut -d'"' -f4 >"$2"
  rm -f "$work"/registered-*.json
  [ "$(wc -l <"$2")" -eq "$1" ] || { echo "load.sh: registration failed" >&2; exit 1; }
}

# measure NAME URL [SCRIPT]: one wrk run; prints its rate, p99 and errors, and sets `rate`.
measure() {
  local name="$1" url="$2" output
  local script=()
  [ -n "${3:-}" ] && script=(-s "$3")
  output="$("${loading[@]}" wrk -t "$wrk_threads" -c "$connections" -d "${duration}s" --latency "${script[@]}" "$url")"
  rate="$(awk '/^Requests\/sec:/ {print $2}' <<<"$output")"
  local p99 errors socket_errors
  p99="$(awk '$1 == "99%" {print $2}' <<<"$output")"
  errors="$(awk '/Non-2xx or 3xx responses:/ {print $NF}' <<<"$output")"
  socket_errors="$(sed -n 's/.*Socket errors: //p' <<<"$output")"
  echo "$name: $rate requests/s"
  echo "$name p99: $p99"
  echo "$name non-2xx: ${errors:-0}${socket_errors:+ (socket errors: $socket_errors)}"
}

resident_mib() { awk '/^VmRSS:/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }

echo "load: korvel-account-server $binary, TLS on 127.0.0.1, $connections keep-alive connections," \
  "${duration}s each, wrk with $wrk_threads threads, $(nproc) cores" \
  "(serving side on ${server_cpus:-any}, load on ${client_cpus:-any})" >&2

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# SQLite: GET beside nginx, then PUT on one account.
start_server "sqlite:$work/accounts.db"
register 1 "$work/one-token"
export TOKENS="$work/one-token"
mkdir -p "$work/www" "$work/nginx-temp"
"${loading[@]}" curl -sS --cacert "$work/cert.pem" -H "Authorization: Bearer $(cat "$work/one-token")" "$api/progress" \
  -o "$work/www/progress.json"
chmod -R a+rX "$work/www"
start_nginx
size="$(stat -c %s "$work/www/progress.json")"
server_rates=()
nginx_rates=()
for round in $(seq "$rounds"); do
  measure "server GET /progress sqlite, round $round" "$api/progress" "$here/get-progress.lua"
  server_rates+=("$rate")
  measure "nginx GET same-size file ($size bytes), 2 workers, round $round" "https://127.0.0.1:$nginx_port/progress.json"
  nginx_rates+=("$rate")
done
server_median="$(printf '%s\n' "${server_rates[@]}" | median)"
nginx_median="$(printf '%s\n' "${nginx_rates[@]}" | median)"
echo "server GET /progress sqlite, median of $rounds: $server_median requests/s"
echo "nginx GET same-size file, median of $rounds: $nginx_median requests/s"
awk -v s="$server_median" -v n="$nginx_median" 'BEGIN { printf "server GET /progress as a share of nginx: %.2f x\n", s / n }'
measure "server PUT /progress sqlite 1 account" "$api/progress" "$here/put-progress.lua"

# Connections held open by one client, then a fresh client's wait for GET /progress.
before="$(resident_mib "$server_pid")"
mkfifo "$work/held"
"${loading[@]}" python3 "$here/hold-connections.py" 127.0.0.1 "$port" /api/word-connect/progress "$work/cert.pem" "$hold" 120 \
  "$(cat "$work/one-token")" >"$work/held" &
holder_pid=$!
read -r _ held <"$work/held" || held=0
held_rss="$(resident_mib "$server_pid")"
probes=()
for _ in $(seq 20); do
  probes+=("$("${loading[@]}" curl -sS -o /dev/null -w '%{time_total}' --cacert "$work/cert.pem" \
    -H "Authorization: Bearer $(cat "$work/one-token")" "$api/progress" || echo 99)")
done
kill "$holder_pid" 2>/dev/null || true
wait "$holder_pid" 2>/dev/null || true
echo "server held keep-alive connections: $held of $hold"
echo "server resident memory idle: $before MiB"
echo "server resident memory with $held connections held: $held_rss MiB"
printf '%s\n' "${probes[@]}" | sort -n | awk '{v[NR] = $1} END {
  printf "server GET /progress beside the held connections, fresh client with TLS handshake: median %.1f ms, max %.1f ms\n",
    1000 * v[int((NR + 1) / 2)], 1000 * v[NR] }'
stop_server

# PostgreSQL: PUT spread over 256 accounts.
serving_side start_test_postgres 2>/dev/null || true
if [ -n "${WORDCONNECT_TEST_POSTGRES_URL:-}" ]; then
  start_server "$WORDCONNECT_TEST_POSTGRES_URL"
  register 256 "$work/tokens"
  TOKENS="$work/tokens" measure "server PUT /progress postgresql 256 accounts" "$api/progress" \
    "$here/put-progress.lua"
  stop_server
else
  echo "load: no PostgreSQL; the PostgreSQL figure is left out" >&2
fi
