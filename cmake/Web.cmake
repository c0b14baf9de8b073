# The browser build (emscripten, through scripts/build-web.sh). The game catches exceptions, so they
# are on everywhere. The browser does libcurl's and fontconfig's parts itself (Web/ sources): these
# targets stand in for the packages so that the libraries link the same names.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_library(PkgConfig::CURL INTERFACE IMPORTED)
target_link_options(PkgConfig::CURL INTERFACE -sFETCH=1)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
set(WORDCONNECT_WEB_OUTPUT "${PROJECT_BINARY_DIR}/web" CACHE PATH "Folder of the page, script, wasm and data")
set(WORDCONNECT_WEB_FONTS "${PROJECT_BINARY_DIR}/fonts" CACHE PATH "Folder of the fonts the page bundles")
