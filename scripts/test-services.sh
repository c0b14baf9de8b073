# Sourced by test.sh: starts and stops the services that tests reach on 127.0.0.1.
#
# start_test_services: a throw-away PostgreSQL cluster in a temporary folder, listening on
# 127.0.0.1 at a free port (and on a unix socket inside that folder), with one database; its
# address goes to WORDCONNECT_TEST_POSTGRES_URL. Small file systems for the storage tests, in the
# folder named by WORDCONNECT_TEST_MOUNTS (needs root; skipped with a message otherwise). Also
# installs the browser test's driver (playwright-core) when it is missing. stop_test_services
# stops and removes all of it.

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

_start_postgres() {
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
  _start_postgres
  _start_test_mounts
  _prepare_browser_driver
}

stop_test_services() {
  _stop_test_mounts
  if [ -n "${WORDCONNECT_PG_DIR:-}" ] && [ -d "$WORDCONNECT_PG_DIR" ]; then
    _pg_run "$WORDCONNECT_PG_BIN/pg_ctl" -D "$WORDCONNECT_PG_DIR/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$WORDCONNECT_PG_DIR"
  fi
  unset WORDCONNECT_PG_DIR WORDCONNECT_TEST_POSTGRES_URL
}
