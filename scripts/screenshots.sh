#!/usr/bin/env bash
# screenshots.sh [OUT_DIR]: builds the game and renders the README's screenshots offscreen
# (720 × 1280) with --screenshot, on throw-away data folders. Default OUT_DIR: docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
./scripts/setup.sh
./scripts/build.sh release >/dev/null
game=build/release/src/App/wordconnect
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

shot() {  # shot NAME DATA_DIR ARGUMENTS...
  local name=$1 data=$2
  shift 2
  "$game" --window 720x1280 --data-dir "$data" --screenshot "$out/$name.png" "$@" >/dev/null
  echo "screenshots: $out/$name.png" >&2
}
# A data folder where levels 1 to N are completed.
played() {
  local data="$scratch/played-$1"
  [ -d "$data" ] || "$game" --autoplay "$1" --data-dir "$data" >/dev/null
  echo "$data"
}

shot intro "$scratch/fresh" --at 1.0
shot level-select "$scratch/fresh" --at 6
shot level-01 "$scratch/level-01" --autoplay 1 --at 3
shot results "$scratch/results" --autoplay 1 --at 30
shot level-select-progress "$(played 12)" --at 6
cp -r "$(played 29)" "$scratch/level-30"
shot level-30 "$scratch/level-30" --autoplay 1 --at 7
cp -r "$(played 59)" "$scratch/level-60"
shot level-60 "$scratch/level-60" --autoplay 1 --at 10
