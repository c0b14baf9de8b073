#!/usr/bin/env bash
# build.sh <preset> [extra cmake arguments...]: configures and builds one preset of
# CMakePresets.json (release, sanitize, fuzz, player) in build/<preset>. The folder name
# (build/release) is accepted for the preset. PARALLEL sets the build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1#build/}"; shift
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" --parallel "${PARALLEL:-$(nproc)}"
