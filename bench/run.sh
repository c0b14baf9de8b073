#!/usr/bin/env bash
# bench/run.sh [google-benchmark options...]: builds the release configuration's benchmark
# programs (the release preset, build/release), runs every one it finds under build/release/bench/
# and then bench/server/load.sh, bench/server/leaderboard.sh and the start-up scripts (bench/Startup/first-frame.sh offscreen,
# bench/Startup/window.sh under Xvfb), and prints one line per figure: "<name>: <median> <unit>".
# Each benchmark runs REPETITIONS times (default 5); the median is printed as
# "<program>/<benchmark>", then its counters. DURATION sets the seconds of each server load run.
# Extra options go to every benchmark program (e.g. --benchmark_filter=Layout).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
build=build/release
repetitions="${REPETITIONS:-5}"
status=0

cmake --preset release >/dev/null || exit 1
# Every executable the build makes under bench/, plus the server that the load script starts.
mapfile -t programs < <(ninja -C "$build" -t targets all | sed -n 's/^\(bench\/[^:]*\): CXX_EXECUTABLE_LINKER.*/\1/p')
[ -f bench/server/load.sh ] && programs+=(server/korvel-account-server)
# A program that does not build is reported and skipped; the others still run.
cmake --build "$build" --parallel "$(nproc)" --target "${programs[@]}" -- -k 0 >"$build/bench-build.log" 2>&1 \
  || { echo "bench: some programs did not build (see $build/bench-build.log)" >&2; status=1; }

medians() {
  python3 - "$1" "$2" <<'PY'
import json, sys

# Members of a benchmark entry that are not user counters.
known = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
         "repetition_index", "threads", "aggregate_name", "aggregate_unit", "iterations", "real_time",
         "cpu_time", "time_unit", "label", "error_occurred", "error_message"}

def counter(name, value):
    if name.endswith("_per_second"):
        return f"{value:.4g} {name[:-len('_per_second')]}/s"
    return f"{value:.4g}"

text = open(sys.argv[1]).read()
report = json.loads(text) if text.strip() else {}  # empty when a filter left nothing to run
program = sys.argv[2]
for entry in report.get("benchmarks", []):
    if entry.get("error_occurred"):
        print(f"{program}/{entry['run_name']}: error {entry.get('error_message', '')}")
        continue
    single = entry.get("run_type") == "iteration" and entry.get("repetitions", 1) <= 1
    if entry.get("aggregate_name") != "median" and not single:
        continue
    name = f"{program}/{entry['run_name']}"
    print(f"{name}: {entry['real_time']:.4g} {entry['time_unit']}")
    for key, value in entry.items():
        if key not in known and isinstance(value, (int, float)):
            print(f"{name} {key}: {counter(key, value)}")
PY
}

for program in "${programs[@]}"; do
  [[ $program == bench/* ]] || continue
  [[ $program == bench/Startup/* ]] && continue  # the start-up floor, run by the scripts below
  [[ $program == bench/server/* ]] && continue  # needs a database: bench/server/leaderboard.sh below
  binary="$build/$program"
  [ -x "$binary" ] || continue
  out="$(mktemp /tmp/wordconnect-bench-XXXXXX)"
  if "$binary" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
      --benchmark_out="$out.json" --benchmark_out_format=json "$@" >"$out.log" 2>&1; then
    medians "$out.json" "$(basename "$program")" || status=1
  else
    tail -n 20 "$out.log" >&2
    echo "bench: $program failed" >&2
    status=1
  fi
  rm -f "$out" "$out.json" "$out.log"
done

# The server's load figures, beside nginx's: load.sh prints them as "<name>: <value> <unit>".
if [ -f bench/server/load.sh ] && [ -x "$build/server/korvel-account-server" ]; then
  if ! bash bench/server/load.sh "$build/server/korvel-account-server"; then
    echo "bench: bench/server/load.sh failed" >&2
    status=1
  fi
fi
# The daily leaderboard on a throw-away PostgreSQL cluster with a million results.
if [ -x "$build/bench/server/daily_leaderboard_bench" ]; then
  bash bench/server/leaderboard.sh "$build/bench/server/daily_leaderboard_bench" \
    || { echo "bench: bench/server/leaderboard.sh failed" >&2; status=1; }
fi
# Start-up and idle figures: exec to first frame beside a minimal SDL2 + SDL_ttf program, and the
# window's CPU use while idle.
for script in bench/Startup/first-frame.sh bench/Startup/window.sh; do
  bash "$script" "$build" || { echo "bench: $script failed" >&2; status=1; }
done
exit $status
