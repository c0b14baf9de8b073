#!/usr/bin/env bash
# autoplay-all.sh GAME DATA_DIR AUTHOR LEVELS_DIR [pointer|keyboard]: plays all sixty levels on a
# fresh data folder through the pointer (the default) or the keyboard, checks one result line per
# level in order, each with as many bonus words found as `wordconnect-author show` lists for the
# level and coins that never go down, then checks that a second run finds nothing left to play.
set -euo pipefail
game=$1
data=$2
author=$3
levels=$4
input=${5:-pointer}
rm -rf "$data"
unset DISPLAY WAYLAND_DISPLAY

first=$("$game" --autoplay 60 --autoplay-input "$input" --data-dir "$data")
played=$(grep -c '^{"level": ' <<<"$first" || true)
if [ "$played" -ne 60 ]; then
  echo "$input: expected 60 finished levels, got $played:" >&2
  echo "$first" >&2
  exit 1
fi
for level in $(seq 60); do
  line=$(sed -n "${level}p" <<<"$first")
  if [[ "$line" != "{\"level\": $level, "* ]]; then
    echo "$input: line $level is not level $level: $line" >&2
    exit 1
  fi
  if [[ "$line" == *'"stars": 0,'* ]]; then
    echo "$input: level $level finished without a star: $line" >&2
    exit 1
  fi
  found=$(sed -E 's/.*"bonusWords": ([0-9]+).*/\1/' <<<"$line")
  listed=$("$author" show "$(printf '%s/level-%02d.json' "$levels" "$level")" | sed -nE 's/^Bonus words \(([0-9]+)\):.*/\1/p')
  if [ "$found" != "$listed" ]; then
    echo "$input: level $level found $found bonus words, show lists $listed: $line" >&2
    exit 1
  fi
  coins=$(sed -E 's/.*"coins": ([0-9]+).*/\1/' <<<"$line")
  if [ "$coins" -lt "${previous_coins:-0}" ]; then
    echo "$input: level $level: the coins went down from $previous_coins to $coins" >&2
    exit 1
  fi
  previous_coins=$coins
done

second=$("$game" --autoplay 60 --autoplay-input "$input" --data-dir "$data")
if grep -q '^{"level": ' <<<"$second" || ! grep -q 'nothing left to play' <<<"$second"; then
  echo "$input: the second run should find nothing left to play, it printed:" >&2
  echo "$second" >&2
  exit 1
fi
