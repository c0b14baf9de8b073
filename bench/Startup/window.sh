#!/usr/bin/env bash
# bench/Startup/window.sh [BUILD_DIR]: the game in a window on a virtual X display (Xvfb): exec to
# the first presented frame beside the floor (a minimal SDL2 + SDL_ttf program), and the process's
# CPU use (all threads) over 10 s idle on the level select and 10 s idle in level 1. One line per
# figure. RUNS sets the measured start-ups (default 7; the median is printed); the game and the
# floor take turns, and STARTUP_CORE pins them to one core.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
runs="${RUNS:-7}"
game="$build/src/App/wordconnect"
font="$(fc-match -f '%{file}' 'Noto Sans:lang=vi:weight=bold')"
scratch="$(mktemp -d /tmp/wordconnect-window-XXXXXX)"

# A display of its own: Xvfb picks a free number and writes it to the pipe.
exec 3> >(cat >"$scratch/display")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { echo "window.sh: Xvfb did not start (see $scratch/xvfb.log)" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"

python3 bench/Startup/startup.py first-frame "$runs" "startup window first frame game" -- \
  "$game" --data-dir "$scratch/data" --report-first-frame \
  == "startup window first frame minimal SDL2+SDL_ttf" -- "$build/bench/Startup/minimal_sdl_text" "$font" --window 450x800

# Level 1 played once, so that its tutorial's hand (an animation) is done: the level is idle when
# replayed. Its button sits at (97, 178) of the 450 × 800 window.
"$game" --data-dir "$scratch/played" --autoplay 1 --mute >/dev/null
python3 bench/Startup/startup.py idle-cpu 8 10 "window idle CPU level select" \
  --click 97,178 --window-name "Word Connect" --after 5 --name "window idle CPU in level 1" -- \
  "$game" --data-dir "$scratch/played"
