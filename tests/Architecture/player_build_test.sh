#!/usr/bin/env bash
# player_build_test.sh CMAKE SOURCE_DIR: configures a player's build (BUILD_TESTING=OFF) in a
# scratch folder with the test libraries hidden from CMake, and checks that it makes the three
# programs and that nothing in it links a test library.
set -euo pipefail
cmake=$1
source=$2
scratch="$(mktemp -d /tmp/wordconnect-player-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
if ! "$cmake" -S "$source" -B "$scratch" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON >"$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log"
  echo "player build: configuring without the test libraries failed" >&2
  exit 1
fi
for program in wordconnect wordconnect-author korvel-account-server; do
  grep -q "^build [^:]*/$program:" "$scratch/build.ninja" || { echo "player build: no $program" >&2; exit 1; }
done
if grep -nE "gtest|gmock|libbenchmark" "$scratch/build.ninja" | head -n 5; then
  echo "player build: links a test library" >&2
  exit 1
fi
