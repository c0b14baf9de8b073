#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang (the fuzz preset, build/fuzz) and
# runs each for SECONDS (default 30) over a scratch copy of its seed corpus in
# tests/fuzz/corpus/<target>/.
# Fails when any target finds a crash; the crashing input is kept under build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
targets=(fuzz_progress_record fuzz_level_file fuzz_account_request)
build=build/fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${PARALLEL:-$(nproc)}" --target "${targets[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
scratch="$(mktemp -d /tmp/wordconnect-fuzz-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
findings="$build/findings"
mkdir -p "$findings"

status=0
for target in "${targets[@]}"; do
  corpus="$scratch/$target"
  cp -r "tests/fuzz/corpus/$target" "$corpus"
  echo "fuzz: $target for ${seconds}s" >&2
  if ! "$build/tests/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=16384 -print_final_stats=1 -artifact_prefix="$findings/$target-" >"$scratch/$target.log" 2>&1; then
    tail -n 60 "$scratch/$target.log" >&2
    echo "fuzz: $target FAILED; the input is in $findings/" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$scratch/$target.log" | tail -n 2 >&2 || true
  fi
done
exit $status
