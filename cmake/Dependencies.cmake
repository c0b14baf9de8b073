# Every external package of the project, found once, as imported targets. All come from Debian's
# packages (scripts/setup.sh installs them). What only the tests and benchmarks use is looked for
# only when they are built, so a player's build needs no test library.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Engine: Unicode casing, normalisation and letter tests.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
# Platform: JSON, the protected preference store, the HTTPS client.
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# Render: window, text, images and sound.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# The browser build (scripts/build-web.sh) is the game alone, with the browser's own HTTPS and bundled
# fonts in place of libcurl and fontconfig.
if(EMSCRIPTEN)
  include(cmake/Web.cmake)
  return()
endif()
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT ANDROID)
  pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
endif()
# Account server: HTTPS, PostgreSQL (SQLite, libsodium and libcurl as above).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET libpq)
find_package(OpenSSL REQUIRED)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  find_package(benchmark REQUIRED)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()
