#!/usr/bin/env bash
# bench/Startup/first-frame.sh [BUILD_DIR]: exec to the first frame offscreen, the game beside the
# floor (a minimal SDL2 + SDL_ttf program drawing one text in the game's font), taking turns. One
# line per figure. RUNS sets the measured runs of each (default 9; the median is printed);
# STARTUP_CORE pins every run to one core (e.g. STARTUP_CORE=11 on a shared machine).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
runs="${RUNS:-9}"
font="$(fc-match -f '%{file}' 'Noto Sans:lang=vi:weight=bold')"
data="$(mktemp -d /tmp/wordconnect-startup-XXXXXX)"
trap 'rm -rf "$data"' EXIT

python3 bench/Startup/startup.py first-frame "$runs" "startup offscreen first frame game" -- \
  "$build/src/App/wordconnect" --data-dir "$data" --window 450x800 --screenshot "$data/frame.png" --at 0 \
  --report-first-frame \
  == "startup offscreen first frame minimal SDL2+SDL_ttf" -- "$build/bench/Startup/minimal_sdl_text" "$font" --offscreen 450x800
