# Sourced by test.sh: starts and stops the services that tests reach on 127.0.0.1.
#
# start_test_services: a throw-away PostgreSQL cluster (start_test_postgres), the two-instance
# deployment of the account server behind haproxy (start_test_deployment), small file systems
# for the storage tests in the folder named by WORDCONNECT_TEST_MOUNTS (needs root; skipped with a
# message otherwise), and the browser test's driver (playwright-core) when it is missing.
# stop_test_services stops and removes all of it.
#
# start_test_deployment: two korvel-account-server processes (the release build) on one
# database of the cluster, behind haproxy, all on 127.0.0.1 at free ports. haproxy terminates
# TLS, adds X-Forwarded-For and speaks TLS to the servers, which trust it (--trusted-proxy).
# Small attempt limits keep the tests short. Exports WORDCONNECT_TEST_DEPLOYMENT_PORT (haproxy),
# WORDCONNECT_TEST_DEPLOYMENT_SERVER_PORTS ("PORT PORT") and WORDCONNECT_TEST_DEPLOYMENT_CA.
#
# start_test_postgres: a cluster in a temporary folder, listening on 127.0.0.1 at a free port
# (and on a unix socket inside that folder), with one database; its address goes to
# WORDCONNECT_TEST_POSTGRES_URL. stop_test_postgres stops the cluster and removes it. The load
# script uses these two as well.

WORDCONNECT_PG_BIN="${WORDCONNECT_PG_BIN:-/usr/lib/postgresql/15/bin}"

# Runs a PostgreSQL program as the cluster's owner: postgres refuses to run as root.
_pg_run() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

_free_port() {
  node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })'
}

start_test_postgres() {
  if [ ! -x "$WORDCONNECT_PG_BIN/initdb" ]; then
    echo "test-services: no PostgreSQL in $WORDCONNECT_PG_BIN; PostgreSQL tests will be skipped" >&2
    return 0
  fi
  WORDCONNECT_PG_DIR="$(mktemp -d /tmp/korvel-pg-XXXXXX)"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$WORDCONNECT_PG_DIR"
  chmod 700 "$WORDCONNECT_PG_DIR"
  local port
  port="$(_free_port)"
  _pg_run "$WORDCONNECT_PG_BIN/initdb" -D "$WORDCONNECT_PG_DIR/data" -U korvel --auth=trust \
    --encoding=UTF8 --locale=C.UTF-8 >"$WORDCONNECT_PG_DIR/initdb.log" 2>&1 \
    || { cat "$WORDCONNECT_PG_DIR/initdb.log" >&2; return 1; }
  _pg_run "$WORDCONNECT_PG_BIN/pg_ctl" -D "$WORDCONNECT_PG_DIR/data" -l "$WORDCONNECT_PG_DIR/server.log" -w \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $WORDCONNECT_PG_DIR -c max_connections=400 -c fsync=off" \
    start >/dev/null \
    || { cat "$WORDCONNECT_PG_DIR/server.log" >&2; return 1; }
  _pg_run "$WORDCONNECT_PG_BIN/createdb" -h 127.0.0.1 -p "$port" -U korvel korvel_test
  export WORDCONNECT_TEST_POSTGRES_URL="postgresql://korvel@127.0.0.1:$port/korvel_test"
  echo "test-services: PostgreSQL on 127.0.0.1:$port" >&2
}

_prepare_browser_driver() {
  local folder
  folder="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/server/Browser"
  [ -d "$folder/node_modules/playwright-core" ] && return 0
  command -v npm >/dev/null || return 0
  (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error) \
    || echo "test-services: playwright-core could not be installed; the browser test will be skipped" >&2
}

# Starts one server of the deployment; prints its port.
_start_deployment_server() {
  local name="$1" url="$2" binary="$3" root="$4" port=""
  "$binary" serve --listen 127.0.0.1:0 --tls-cert "$WORDCONNECT_DEPLOY_DIR/cert.pem" \
    --tls-key "$WORDCONNECT_DEPLOY_DIR/key.pem" --db "$url" --assets "$root/assets" --trusted-proxy 127.0.0.1/32 \
    --dev-game-services --identifier-attempts 3 --address-attempts 8 --identifier-slowdown 5 --code-attempts 3 \
    --threads 8 \
    >"$WORDCONNECT_DEPLOY_DIR/$name.log" 2>&1 &
  echo $! >"$WORDCONNECT_DEPLOY_DIR/$name.pid"
  for _ in $(seq 300); do
    port="$(sed -n 's/.*listening on https:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$WORDCONNECT_DEPLOY_DIR/$name.log")"
    [ -n "$port" ] && { echo "$port"; return 0; }
    sleep 0.05
  done
  cat "$WORDCONNECT_DEPLOY_DIR/$name.log" >&2
  return 1
}

start_test_deployment() {
  local root binary
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  binary="$root/build/release/server/korvel-account-server"
  if [ -z "${WORDCONNECT_TEST_POSTGRES_URL:-}" ] || ! command -v haproxy >/dev/null || [ ! -x "$binary" ]; then
    echo "test-services: no PostgreSQL, haproxy or release server; the deployment test will be skipped" >&2
    return 0
  fi
  WORDCONNECT_DEPLOY_DIR="$(mktemp -d /tmp/korvel-deploy-XXXXXX)"
  local base="${WORDCONNECT_TEST_POSTGRES_URL%/*}"
  _pg_run "$WORDCONNECT_PG_BIN/createdb" -h 127.0.0.1 -p "${base##*:}" -U korvel korvel_deploy
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$WORDCONNECT_DEPLOY_DIR/key.pem" \
    -out "$WORDCONNECT_DEPLOY_DIR/cert.pem" 2>/dev/null
  cat "$WORDCONNECT_DEPLOY_DIR/cert.pem" "$WORDCONNECT_DEPLOY_DIR/key.pem" >"$WORDCONNECT_DEPLOY_DIR/haproxy.pem"
  local one two front
  one="$(_start_deployment_server one "$base/korvel_deploy" "$binary" "$root")" || return 1
  two="$(_start_deployment_server two "$base/korvel_deploy" "$binary" "$root")" || return 1
  front="$(_free_port)"
  cat >"$WORDCONNECT_DEPLOY_DIR/haproxy.cfg" <<CONFIG
global
  maxconn 4000
defaults
  mode http
  option forwardfor
  timeout connect 5s
  timeout client 30s
  timeout server 30s
frontend korvel
  bind 127.0.0.1:$front ssl crt $WORDCONNECT_DEPLOY_DIR/haproxy.pem
  default_backend servers
backend servers
  balance roundrobin
  option httpchk GET /healthz
  server one 127.0.0.1:$one ssl verify required ca-file $WORDCONNECT_DEPLOY_DIR/cert.pem check
  server two 127.0.0.1:$two ssl verify required ca-file $WORDCONNECT_DEPLOY_DIR/cert.pem check
CONFIG
  haproxy -D -p "$WORDCONNECT_DEPLOY_DIR/haproxy.pid" -f "$WORDCONNECT_DEPLOY_DIR/haproxy.cfg" \
    >"$WORDCONNECT_DEPLOY_DIR/haproxy.log" 2>&1 || { cat "$WORDCONNECT_DEPLOY_DIR/haproxy.log" >&2; return 1; }
  export WORDCONNECT_TEST_DEPLOYMENT_PORT="$front"
  export WORDCONNECT_TEST_DEPLOYMENT_SERVER_PORTS="$one $two"
  export WORDCONNECT_TEST_DEPLOYMENT_CA="$WORDCONNECT_DEPLOY_DIR/cert.pem"
  echo "test-services: two account servers (127.0.0.1:$one, :$two) behind haproxy on 127.0.0.1:$front" >&2
}

stop_test_deployment() {
  if [ -n "${WORDCONNECT_DEPLOY_DIR:-}" ] && [ -d "$WORDCONNECT_DEPLOY_DIR" ]; then
    local pidfile
    for pidfile in "$WORDCONNECT_DEPLOY_DIR"/*.pid; do
      [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    done
    rm -rf "$WORDCONNECT_DEPLOY_DIR"
  fi
  unset WORDCONNECT_DEPLOY_DIR WORDCONNECT_TEST_DEPLOYMENT_PORT WORDCONNECT_TEST_DEPLOYMENT_SERVER_PORTS \
    WORDCONNECT_TEST_DEPLOYMENT_CA
}

# tiny/: a 1 MiB tmpfs that the tests fill up; writable/: a tmpfs, and readonly/: a read-only view
# of it, so a test writes a store through one and plays on it through the other.
_start_test_mounts() {
  WORDCONNECT_MOUNTS_DIR="$(mktemp -d /tmp/wordconnect-mounts-XXXXXX)"
  local dir="$WORDCONNECT_MOUNTS_DIR"
  mkdir "$dir/tiny" "$dir/writable" "$dir/readonly"
  if mount -t tmpfs -o size=1m,mode=0755 wordconnect-tiny "$dir/tiny" 2>/dev/null \
      && mount -t tmpfs -o size=8m,mode=0755 wordconnect-writable "$dir/writable" 2>/dev/null \
      && mount --bind "$dir/writable" "$dir/readonly" 2>/dev/null \
      && mount -o remount,bind,ro "$dir/readonly" 2>/dev/null; then
    export WORDCONNECT_TEST_MOUNTS="$dir"
    echo "test-services: tmpfs mounts for the storage tests in $dir" >&2
  else
    echo "test-services: cannot mount tmpfs file systems (needs root); the storage tests on full and" \
      "read-only file systems will be skipped" >&2
    _stop_test_mounts
  fi
}

_stop_test_mounts() {
  [ -n "${WORDCONNECT_MOUNTS_DIR:-}" ] && [ -d "$WORDCONNECT_MOUNTS_DIR" ] || return 0
  local mount
  for mount in readonly writable tiny; do
    if mountpoint -q "$WORDCONNECT_MOUNTS_DIR/$mount"; then umount "$WORDCONNECT_MOUNTS_DIR/$mount" || true; fi
    rmdir "$WORDCONNECT_MOUNTS_DIR/$mount" 2>/dev/null || true
  done
  rmdir "$WORDCONNECT_MOUNTS_DIR" 2>/dev/null || true
  unset WORDCONNECT_MOUNTS_DIR WORDCONNECT_TEST_MOUNTS
}

start_test_services() {
  start_test_postgres
  start_test_deployment
  _start_test_mounts
  _prepare_browser_driver
}

stop_test_services() {
  _stop_test_mounts
  stop_test_deployment
  stop_test_postgres
}

stop_test_postgres() {
  if [ -n "${WORDCONNECT_PG_DIR:-}" ] && [ -d "$WORDCONNECT_PG_DIR" ]; then
    _pg_run "$WORDCONNECT_PG_BIN/pg_ctl" -D "$WORDCONNECT_PG_DIR/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$WORDCONNECT_PG_DIR"
  fi
  unset WORDCONNECT_PG_DIR WORDCONNECT_TEST_POSTGRES_URL
}
