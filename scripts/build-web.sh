#!/usr/bin/env bash
# build-web.sh [OUT]: builds the game for the browser into OUT (default build/web): index.html,
# wordconnect.js, wordconnect.wasm and wordconnect.data (assets and fonts).
#
# Everything comes from Debian: emscripten, and the game's libraries built for wasm from their
# Debian source packages, once, into ${XDG_CACHE_HOME:-~/.cache}/wordconnect-web/<key>. The key
# covers the source versions, the compiler and the recipes (scripts/web-dependencies.sh); a cache
# whose key matches is reused, any other is replaced. Fetching the sources adds a deb-src entry in
# a file of its own under /etc/apt/sources.list.d and removes it afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${1:-build/web}")
./scripts/setup.sh
# shellcheck source=scripts/web-dependencies.sh
source ./scripts/web-dependencies.sh

# Debian's emscripten under node 20: its tools load their modules from the system's node folder, and
# the checks that run wasm under node (configure tests) must not use node's own fetch to load files.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
jobs=$(nproc)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
source_list=/etc/apt/sources.list.d/wordconnect-web-sources.sources
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/wordconnect-web"
mkdir -p "$cache_root"

source_packages() {
  local package
  for package in "${web_dependency_packages[@]}"; do web_source_of "$package"; done
}

cache_key() {
  { source_packages
    dpkg-query -W -f='nlohmann-json3-dev=${Version}\n' nlohmann-json3-dev
    emcc --version | head -n 1
    sha256sum scripts/web-dependencies.sh | cut -d ' ' -f 1
  } | sha256sum | cut -c 1-16
}

remove_source_list() {
  [ -f "$source_list" ] && $SUDO rm -f "$source_list"
  return 0
}

# Adds Debian's source archive beside the configured binary one, for as long as this script runs.
add_source_list() {
  trap remove_source_list EXIT
  local suite
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  $SUDO tee "$source_list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -q >/dev/null
}

build_cache() {
  local started=$SECONDS sources
  add_source_list
  key="$(cache_key)"  # the lists may have moved on
  prefix="$cache_root/$key"
  [ -f "$prefix/.complete" ] && return 0
  echo "build-web: building the libraries for wasm into $prefix (once per set of versions)" >&2
  rm -rf "$prefix"
  sources="$(mktemp -d "$cache_root/sources-XXXXXX")"
  # shellcheck disable=SC2046
  build_web_dependencies "$sources" $(source_packages | cut -d = -f 1)
  web_copy_json_headers
  rm -rf "$sources"
  remove_source_list
  # Only the newest set is kept.
  find "$cache_root" -mindepth 1 -maxdepth 1 -type d ! -name "$key" -exec rm -rf {} +
  touch "$prefix/.complete"
  echo "build-web: libraries built in $((SECONDS - started)) s" >&2
}

# One builder at a time per cache (two test runs may start together).
exec 9>"$cache_root/lock"
flock 9
key="$(cache_key)"
prefix="$cache_root/$key"
[ -f "$prefix/.complete" ] || build_cache

fonts="$out-cmake/fonts"
/usr/bin/python3 tools/web/bundle_fonts.py "$fonts" src assets
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S . -B "$out-cmake" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DWORDCONNECT_WEB_OUTPUT="$out" -DWORDCONNECT_WEB_FONTS="$fonts" >/dev/null
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" cmake --build "$out-cmake" --parallel "$jobs" --target wordconnect
echo "build-web: the game is in $out" >&2
