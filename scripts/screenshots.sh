#!/usr/bin/env bash
# screenshots.sh [OUT_DIR]: builds the game and renders the README's screenshots offscreen with
# --screenshot, at the reference 720 × 1280 and at the shapes of a tall phone (with its status and
# gesture bars as insets), a tablet and a desktop window, on throw-away data folders.
# Default OUT_DIR: docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
./scripts/setup.sh
./scripts/build.sh release >/dev/null
game=build/release/src/App/wordconnect
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

phone=(--window 1080x2340 --safe-area 132,63)
tablet=(--window 1536x2048)
desktop=(--window 1920x1080)

shot() {  # shot NAME DATA_DIR ARGUMENTS... (720 × 1280 unless the arguments say otherwise)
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
# Level 30 in play, on a copy of a data folder where levels 1 to 29 are completed.
level30() {
  local data="$scratch/level-30-$1"
  cp -r "$(played 29)" "$data"
  echo "$data"
}

shot intro "$scratch/fresh" --at 1.0
shot level-select "$scratch/fresh" --at 6
shot level-01 "$scratch/level-01" --autoplay 1 --at 3
shot results "$scratch/results" --autoplay 1 --at 30
shot level-select-progress "$(played 12)" --at 6
shot level-30 "$(level30 reference)" --autoplay 1 --at 7
cp -r "$(played 59)" "$scratch/level-60"
shot level-60 "$scratch/level-60" --autoplay 1 --at 10

shot game-phone "$(level30 phone)" "${phone[@]}" --autoplay 1 --at 7
shot level-select-phone "$(played 12)" "${phone[@]}" --at 6
shot game-tablet "$(level30 tablet)" "${tablet[@]}" --autoplay 1 --at 7
shot game-desktop "$(level30 desktop)" "${desktop[@]}" --autoplay 1 --at 7

# The settings panel takes a click to open: the layout tests draw it over the level select.
build/release/tests/Scenes/scenes_tests --gtest_filter='Shapes/SettingsPicture.*' >/dev/null
cp build/release/screenshots/settings-720x1280.png "$out/settings.png"
echo "screenshots: $out/settings.png" >&2

# The daily puzzle's entry and leaderboard need an account service: its screen tests draw them
# against a stand-in on a fixed day.
build/release/tests/Runtime/korvel_runtime_tests --gtest_filter='DailyResultsPicture*' >/dev/null
for picture in daily-entry daily-leaderboard; do
  cp "build/release/screenshots/$picture.png" "$out/$picture.png"
  echo "screenshots: $out/$picture.png" >&2
done
