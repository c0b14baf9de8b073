#!/usr/bin/env bash
# autoplay-all.sh GAME DATA_DIR [pointer|keyboard]: plays all sixty levels on a fresh data folder
# through the pointer (the default) or the keyboard, checks one result line per level in order,
# then that a second run finds nothing left to play.
set -euo pipefail
game=$1
data=$2
input=${3:-pointer}
unset DISPLAY WAYLAND_DISPLAY

play_all() {  # play_all INPUT FOLDER
  local input=$1 folder=$2
  rm -rf "$folder"
  local first
  first=$("$game" --autoplay 60 --autoplay-input "$input" --data-dir "$folder")
  local played
  played=$(grep -c '^{"level": ' <<<"$first" || true)
  if [ "$played" -ne 60 ]; then
    echo "$input: expected 60 finished levels, got $played:" >&2
    echo "$first" >&2
    exit 1
  fi
  for level in $(seq 60); do
    local line
    line=$(sed -n "${level}p" <<<"$first")
    if [[ "$line" != "{\"level\": $level, "* ]]; then
      echo "$input: line $level is not level $level: $line" >&2
      exit 1
    fi
    if [[ "$line" == *'"stars": 0}' ]]; then
      echo "$input: level $level finished without a star: $line" >&2
      exit 1
    fi
  done

  local second
  second=$("$game" --autoplay 60 --autoplay-input "$input" --data-dir "$folder")
  if grep -q '^{"level": ' <<<"$second" || ! grep -q 'nothing left to play' <<<"$second"; then
    echo "$input: the second run should find nothing left to play, it printed:" >&2
    echo "$second" >&2
    exit 1
  fi
}

play_all "$input" "$data"
