#!/usr/bin/env bash
# The daily leaderboard on PostgreSQL with one day of DAILY_RESULTS results (default 1,000,000):
# starts a throw-away cluster as the tests do (fsync off), bulk-loads the day, runs
# daily_leaderboard_bench (the release build) and stops and removes the cluster again.
# Usage: bench/server/leaderboard.sh [BINARY]
# Prints one line per figure: "<name>: <value> <unit>".
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
binary="$(realpath "${1:-$root/build/release/bench/server/daily_leaderboard_bench}")"
[ -x "$binary" ] || { echo "leaderboard.sh: no benchmark at $binary (build it first)" >&2; exit 1; }

# shellcheck source=scripts/test-services.sh
source "$root/scripts/test-services.sh"
work="$(mktemp -d /tmp/korvel-leaderboard-XXXXXX)"
trap 'stop_test_postgres; rm -rf "$work"' EXIT
start_test_postgres
[ -n "${WORDCONNECT_TEST_POSTGRES_URL:-}" ] || { echo "leaderboard.sh: no PostgreSQL; nothing measured" >&2; exit 1; }

"$binary" --benchmark_out="$work/report.json" --benchmark_out_format=json >"$work/console.log" 2>"$work/errors.log" \
  || { cat "$work/errors.log" >&2; exit 1; }
grep -h "loaded in" "$work/errors.log" | sed 's/^daily_leaderboard_bench: /daily leaderboard bench: /' || true
python3 - "$work/report.json" <<'PY'
import json, sys

report = json.load(open(sys.argv[1]))
names = {"BM_RankLookup": "daily rank lookup", "BM_TopFifty": "daily top 50 read",
         "BM_LeaderboardWithOwnRank": "daily leaderboard read with own rank",
         "BM_ImprovedSubmission": "daily improved submission"}
for entry in report["benchmarks"]:
    family = entry["run_name"].split("/")[0]
    name = names.get(family, family)
    results = int(entry["results"])
    for counter, label in (("median_ms", "median"), ("p99_ms", "p99")):
        print(f"{name}, {results} results of one day on postgresql, {label}: {entry[counter]:.3f} ms")
PY
