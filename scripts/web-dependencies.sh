# Sourced by build-web.sh: builds the game's libraries for WebAssembly from Debian's source packages.
# Every recipe installs into $prefix (static libraries, headers, pkg-config and CMake files); the
# cache key covers this file, so changing a recipe builds everything anew.

# Binary package whose source package (at the installed version) is built, in build order.
web_dependency_packages=(
  zlib1g-dev libpng-dev libfreetype-dev libharfbuzz-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsdl2-mixer-dev libicu-dev libsqlite3-dev libsodium-dev
)

# "source=version" of a binary package's candidate in apt's lists (what `apt-get source` fetches).
web_source_of() {
  local candidate
  candidate="$(apt-cache policy "$1" | sed -n 's/^  Candidate: //p')"
  apt-cache show "$1=$candidate" | awk -v candidate="$candidate" '
    /^Package:/ && !package { package = $2 }
    /^Source:/ && !source { source = $2; version = $3 }
    END { gsub(/[()]/, "", version); print (source ? source : package) "=" (version ? version : candidate) }'
}

_cmake_dependency() {
  local source=$1; shift
  emcmake cmake -S "$source" -B "$source/build-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$source/build-wasm.log" 2>&1 \
    || { tail -n 40 "$source/build-wasm.log" >&2; return 1; }
  cmake --build "$source/build-wasm" --parallel "$jobs" >>"$source/build-wasm.log" 2>&1 \
    && cmake --install "$source/build-wasm" >>"$source/build-wasm.log" 2>&1 \
    || { tail -n 40 "$source/build-wasm.log" >&2; return 1; }
}

# Debian's zlib source lacks files its CMake project lists; its own configure serves.
_build_zlib() {
  (cd "$1" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" install) \
    >"$1/build-wasm.log" 2>&1 || { tail -n 40 "$1/build-wasm.log" >&2; return 1; }
}

_build_libpng() {
  _cmake_dependency "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix"
}

_build_freetype() {
  # PNG for the colour emoji's bitmaps; HarfBuzz is built on top of FreeType, not inside it.
  _cmake_dependency "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}

_build_harfbuzz() {
  _cmake_dependency "$1" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_ICU=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF \
    -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
}

_build_sdl2() {
  _cmake_dependency "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

_build_sdl2_ttf() {
  _cmake_dependency "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
  _write_pc SDL2_ttf SDL2_ttf "$(_upstream_version "$1")" -lSDL2_ttf "sdl2 freetype2 harfbuzz" SDL2
}

# The upstream version of an unpacked source folder (name-2.20.1+dfsg → 2.20.1).
_upstream_version() {
  local version=${1##*-}
  echo "${version%%+*}"
}

_build_sdl2_image() {
  local formats=()
  for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do
    formats+=("-DSDL2IMAGE_$format=OFF")
  done
  _cmake_dependency "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${formats[@]}"
  _write_pc SDL2_image SDL2_image "$(_upstream_version "$1")" -lSDL2_image sdl2 SDL2
}

_build_sdl2_mixer() {
  local formats=()
  for format in CMD FLAC MOD MP3 MIDI OPUS; do
    formats+=("-DSDL2MIXER_$format=OFF")
  done
  _cmake_dependency "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON "${formats[@]}"
  _write_pc SDL2_mixer SDL2_mixer "$(_upstream_version "$1")" -lSDL2_mixer sdl2 SDL2
}

# ICU's common and i18n libraries with the stub data library: casing, letter properties and NFC are
# compiled into the code, so the game needs none of ICU's data files.
_build_icu() {
  local source=$1/source host=$1/build-host wasm=$1/build-wasm
  mkdir -p "$host" "$wasm"
  # The cross build reads only the native configuration, not native tools: no data is built.
  (cd "$host" && "$source/configure" --disable-tools --disable-tests --disable-samples --disable-extras \
    && make config/icucross.mk config/icucross.inc) \
    >"$1/build-host.log" 2>&1 || { tail -n 40 "$1/build-host.log" >&2; return 1; }
  (cd "$wasm" && emconfigure "$source/configure" --host=wasm32-unknown-linux --with-cross-build="$host" \
    --prefix="$prefix" --enable-static --disable-shared --disable-tools --disable-tests --disable-samples \
    --disable-extras --disable-icuio --disable-layoutex --disable-dyload --with-data-packaging=static \
    CFLAGS=-O2 CXXFLAGS="-O2 -std=c++17" && mkdir -p lib bin && \
    for part in stubdata common i18n; do emmake make -C "$part" -j"$jobs" install || exit 1; done) \
    >"$1/build-wasm.log" 2>&1 || { tail -n 40 "$1/build-wasm.log" >&2; return 1; }
  local version
  version="$(sed -n 's/^#define U_ICU_VERSION "\(.*\)"/\1/p' "$source/common/unicode/uvernum.h")"
  _write_pc icu-uc "ICU common" "$version" "-licuuc -licudata"
  _write_pc icu-i18n "ICU i18n" "$version" "-licui18n" "icu-uc"
}

# SQLite's single-file form is made with the native tools, then compiled for wasm.
_build_sqlite3() {
  local source=$1 native=$1/build-native
  mkdir -p "$native"
  (cd "$native" && "$source/configure" --disable-tcl && make sqlite3.c sqlite3.h) >"$1/build-native.log" 2>&1 \
    || { tail -n 40 "$1/build-native.log" >&2; return 1; }
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 -c "$native/sqlite3.c" \
    -o "$native/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$native/sqlite3.o"
  cp "$native/sqlite3.h" "$source/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$native/sqlite3.h" "$prefix/include/"
  _write_pc sqlite3 SQLite "$(cat "$source/VERSION")" "-lsqlite3"
}

_build_libsodium() {
  # Debian's source carries no generated configure script.
  (cd "$1" && autoreconf -fi && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static --without-pthreads \
    --disable-ssp --disable-asm --disable-pie CFLAGS=-O2 && emmake make -j"$jobs" install) \
    >"$1/build-wasm.log" 2>&1 || { tail -n 40 "$1/build-wasm.log" >&2; return 1; }
}

# Header-only: the installed headers and CMake package serve as they are (the key names their version).
web_copy_json_headers() {
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

# _write_pc NAME DESCRIPTION VERSION LIBS [REQUIRES [INCLUDE_SUBFOLDER]]: for packages whose build
# writes none for a static library.
_write_pc() {
  local name=$1 description=$2 version=$3 libs=$4 requires=${5:-} folder=${6:+/$6}
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $description (WebAssembly)
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}$folder
EOF
}

# The recipe for one source package name.
_recipe_of() {
  case "$1" in
  zlib) echo _build_zlib ;;
  libpng1.6) echo _build_libpng ;;
  freetype) echo _build_freetype ;;
  harfbuzz) echo _build_harfbuzz ;;
  libsdl2) echo _build_sdl2 ;;
  libsdl2-ttf) echo _build_sdl2_ttf ;;
  libsdl2-image) echo _build_sdl2_image ;;
  libsdl2-mixer) echo _build_sdl2_mixer ;;
  icu) echo _build_icu ;;
  sqlite3) echo _build_sqlite3 ;;
  libsodium) echo _build_libsodium ;;
  *) echo "web-dependencies: no recipe for $1" >&2; return 1 ;;
  esac
}

# Fetches the source packages (names) into $1 and builds them in order into $prefix. The source
# archive may lag the binary one by a security update; the newest source it has is built.
build_web_dependencies() {
  local sources=$1; shift
  mkdir -p "$sources" "$prefix/lib/pkgconfig" "$prefix/include"
  (cd "$sources" && apt-get source -q -o APT::Sandbox::User=root "$@" >"$sources/fetch.log" 2>&1) \
    || { tail -n 20 "$sources/fetch.log" >&2; return 1; }
  local name folder started
  for name in "$@"; do
    folder="$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name "$name-[0-9]*" | head -n 1)"
    [ -n "$folder" ] || { echo "web-dependencies: no unpacked source for $name in $sources" >&2; return 1; }
    started=$SECONDS
    "$(_recipe_of "$name")" "$folder"
    echo "build-web: built $(basename "$folder") for wasm in $((SECONDS - started)) s" >&2
  done
}
