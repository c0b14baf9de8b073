# The browser build (emscripten, through scripts/build-web.sh): the game catches exceptions, so
# they are on everywhere; src/App lays out the page and its data.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(WORDCONNECT_WEB_OUTPUT "${PROJECT_BINARY_DIR}/web" CACHE PATH "Folder of the page, script, wasm and data")
set(WORDCONNECT_WEB_FONTS "${PROJECT_BINARY_DIR}/fonts" CACHE PATH "Folder of the fonts the page bundles")
