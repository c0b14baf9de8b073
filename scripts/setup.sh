#!/usr/bin/env bash
# Installs every Debian package the project needs; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config git
  # engine, rendering and text
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libicu-dev libfontconfig-dev
  # audio, and the encoder of tools/audio (its output is committed; tests check it is current)
  libsdl2-mixer-dev libasound2-dev vorbis-tools
  fonts-noto-core fonts-noto-color-emoji fonts-dejavu-core
  # platform layer
  nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libsodium-dev libssl-dev
  # account server
  libcpp-httplib-dev libpq-dev postgresql openssl
  # tests, benchmarks, fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth wrk xdotool
  # browser test of the account site
  chromium nodejs
  # level authoring word list
  hunspell-vi
  # the browser build (scripts/build-web.sh): the compiler, and what building Debian's sources of
  # the libraries for wasm takes; fonttools cuts the emoji font down
  emscripten dpkg-dev autoconf automake libtool tcl python3-fonttools
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
