# The project's build settings and target helpers. Every folder library globs its own sources, so
# adding a file needs no CMake edit.

set(WORDCONNECT_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
# One generated include root per library (see wc_expose_headers).
set(WORDCONNECT_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
# The pure libraries the account server shares with the game, and all it links of src/: the
# engine's text, GUID and log helpers, the JSON codec, the assets folder's place, the progress
# record with its rules, the daily puzzle (with the level content it builds on).
set(WORDCONNECT_SHARED_LIBRARIES engine_base platform_json platform_assets progress_record wordconnect_daily)

# Warnings for the project's own code.
add_library(wordconnect_warnings INTERFACE)
target_compile_options(wordconnect_warnings INTERFACE -Wall -Wextra)

# Instrumentation of the sanitizer and fuzz configurations. Every library is instrumented for
# coverage in the fuzz configuration; only the fuzz targets link libFuzzer's main.
add_library(wordconnect_sanitizers INTERFACE)
if(WORDCONNECT_SANITIZE)
  target_compile_options(wordconnect_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(wordconnect_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(WORDCONNECT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "WORDCONNECT_FUZZ needs clang: use the fuzz preset (cmake --preset fuzz)")
  endif()
  target_compile_options(wordconnect_sanitizers INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(wordconnect_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Shared modules the programs open when they first need them (Engine::LoadableModule), so that the
# libraries they link cost the start nothing: in lib/wordconnect/ of the build tree and of the
# installation, found through the programs' run path.
set(WORDCONNECT_MODULE_DIR ${PROJECT_BINARY_DIR}/lib/wordconnect)

# wc_target_defaults(<target>): the language level, warnings and instrumentation of every target.
function(wc_target_defaults target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_compile_features(${target} PRIVATE cxx_std_20)
    set_property(TARGET ${target} APPEND PROPERTY BUILD_RPATH ${WORDCONNECT_MODULE_DIR})
    set_property(TARGET ${target} PROPERTY INSTALL_RPATH "$ORIGIN/../lib/wordconnect")
  else()
    target_compile_features(${target} PUBLIC cxx_std_20)
  endif()
  target_link_libraries(${target} PRIVATE wordconnect_warnings wordconnect_sanitizers)
endfunction()

# wc_sources(<out-var> [RECURSE] [PARTS <names>...] [EXCEPT <names>...] EXTENSION <ext>)
# The files of the current folder (and below with RECURSE) with that extension. PARTS keeps only
# the files named <name>.<ext>, EXCEPT leaves them out; a name may hold a sub-folder
# ("DataScripts/WordList"), and a name that is a sub-folder stands for every file in it.
function(wc_sources out)
  cmake_parse_arguments(ARG "RECURSE" "EXTENSION" "PARTS;EXCEPT" ${ARGN})
  if(ARG_PARTS)
    set(files "")
    foreach(part ${ARG_PARTS})
      if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${part})
        file(GLOB folder_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.${ARG_EXTENSION})
        list(APPEND files ${folder_files})
      elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${part}.${ARG_EXTENSION})
        list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${part}.${ARG_EXTENSION})
      endif()
    endforeach()
  elseif(ARG_RECURSE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.${ARG_EXTENSION})
  else()
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.${ARG_EXTENSION}
      ${CMAKE_CURRENT_SOURCE_DIR}/Web/*.${ARG_EXTENSION})
  endif()
  foreach(part ${ARG_EXCEPT})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${part})
      list(FILTER files EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${part}/[^/]*$")
    else()
      list(REMOVE_ITEM files ${CMAKE_CURRENT_SOURCE_DIR}/${part}.${ARG_EXTENSION})
    endif()
  endforeach()
  wc_platform_files(files ${files})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# wc_platform_files(<out-var> <files>...): in the browser build a file in a Web/ folder takes the
# place of the file of the same name beside that folder; elsewhere Web/ folders are left out.
function(wc_platform_files out)
  set(chosen "")
  foreach(file ${ARGN})
    get_filename_component(folder ${file} DIRECTORY)
    get_filename_component(name ${file} NAME)
    get_filename_component(folder_name ${folder} NAME)
    if(folder_name STREQUAL "Web")
      if(EMSCRIPTEN)
        list(APPEND chosen ${file})
      endif()
    elseif(NOT (EMSCRIPTEN AND EXISTS ${folder}/Web/${name}))
      list(APPEND chosen ${file})
    endif()
  endforeach()
  set(${out} ${chosen} PARENT_SCOPE)
endfunction()

# wc_expose_headers(<target> PUBLIC|INTERFACE <root> <headers>...)
# Gives the target an include root of its own that holds only its headers, linked under their
# paths below <root> ("Engine/Core/Event.h"). A library that links it sees these headers and
# nothing else of its folder's neighbours: the include graph cannot go where the link graph does
# not, which is how the layers stay apart (tests/Architecture checks the rules on the text too).
function(wc_expose_headers target usage root)
  set(include_root ${WORDCONNECT_INCLUDE_ROOT}/${target})
  file(REMOVE_RECURSE ${include_root})
  foreach(header ${ARGN})
    file(RELATIVE_PATH relative ${root} ${header})
    get_filename_component(folder ${include_root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${header} ${include_root}/${relative} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${include_root})
  target_include_directories(${target} ${usage} ${include_root})
endfunction()

# wc_library(<target> [RECURSE] [PARTS <names>...] [EXCEPT <names>...] [ROOT <dir>] [DEPS <targets>...])
# A static library from the current folder's header/source pairs (and below with RECURSE); PARTS
# and EXCEPT pick pairs of the folder itself by name so that one folder can hold a small library
# beside a larger one. Headers alone make an interface library. Its headers are exposed under
# their paths below ROOT (default src/); DEPS are public.
function(wc_library target)
  cmake_parse_arguments(ARG "RECURSE" "ROOT" "PARTS;EXCEPT;DEPS" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${WORDCONNECT_SOURCE_ROOT})
  endif()
  set(pick "")
  if(ARG_RECURSE)
    list(APPEND pick RECURSE)
  endif()
  if(ARG_PARTS)
    list(APPEND pick PARTS ${ARG_PARTS})
  endif()
  if(ARG_EXCEPT)
    list(APPEND pick EXCEPT ${ARG_EXCEPT})
  endif()
  wc_sources(sources ${pick} EXTENSION cpp)
  wc_sources(headers ${pick} EXTENSION h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    set(usage PUBLIC)
    wc_target_defaults(${target})
  else()
    add_library(${target} INTERFACE ${headers})
    set(usage INTERFACE)
    target_compile_features(${target} INTERFACE cxx_std_20)
  endif()
  wc_expose_headers(${target} ${usage} ${ARG_ROOT} ${headers})
  target_link_libraries(${target} ${usage} ${ARG_DEPS})
endfunction()

# wc_module(<target> OF <library> PARTS <names>... [HEADERS <libraries>...] [DEPS <targets>...])
# A shared module (lib<target>.so) of the named header/source pairs of the current folder, which
# <library> leaves out (EXCEPT) and opens at run time: it sees the headers of <library> and of the
# HEADERS libraries but links none of the project's code, and talks to the program through
# interfaces defined in headers alone. DEPS are the outside libraries it brings with it.
function(wc_module target)
  cmake_parse_arguments(ARG "" "OF" "PARTS;HEADERS;DEPS" ${ARGN})
  wc_sources(sources PARTS ${ARG_PARTS} EXTENSION cpp)
  wc_sources(headers PARTS ${ARG_PARTS} EXTENSION h)
  add_library(${target} MODULE ${sources} ${headers})
  wc_expose_headers(${target} PRIVATE ${WORDCONNECT_SOURCE_ROOT} ${headers})
  foreach(library ${ARG_OF} ${ARG_HEADERS})
    target_include_directories(${target} PRIVATE ${WORDCONNECT_INCLUDE_ROOT}/${library})
  endforeach()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${WORDCONNECT_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # A use of the program's own code would not link here (the instrumented builds leave the
  # sanitizer runtime to the program).
  if(NOT WORDCONNECT_SANITIZE AND NOT WORDCONNECT_FUZZ)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  wc_target_defaults(${target})
  add_dependencies(${ARG_OF} ${target})
  install(TARGETS ${target} LIBRARY DESTINATION lib/wordconnect)
endfunction()

# wc_executable(<target> [SOURCES <files>...] [DEPS <targets>...])
# A program from the given sources (default: the current folder's .cpp files), installed to bin/.
function(wc_executable target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    wc_sources(ARG_SOURCES EXTENSION cpp)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  wc_target_defaults(${target})
  wc_runtime_first(${target})
  install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# wc_runtime_first(<target>): the C and C++ runtimes named first among the program's libraries.
# The loader looks every symbol of every library up along that list, and most are the runtimes':
# found sooner, a start of the game runs some 6 % fewer instructions relocating. None of the other
# libraries defines a symbol of theirs, so nothing binds differently. The instrumented builds leave
# the first place to the sanitizer runtime.
function(wc_runtime_first target)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT EMSCRIPTEN AND NOT WORDCONNECT_SANITIZE AND NOT WORDCONNECT_FUZZ)
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed"
      -lstdc++ -l:libm.so.6 -lgcc_s -l:libc.so.6 "LINKER:--pop-state")
  endif()
endfunction()

# wc_test(<target> [LIBS <targets>...] [RESOURCE_LOCK <name>])
# One GoogleTest program from the .cpp files of the current test folder (recursively). Tests see
# the headers of the libraries they link and the test tree; they alone may know the source tree.
# With RESOURCE_LOCK, its tests never run at the same time as each other (a shared file system).
function(wc_test target)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    WORDCONNECT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WORDCONNECT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  wc_target_defaults(${target})
  set(properties TIMEOUT 600)
  if(ARG_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# wc_benchmark(<target> SOURCES <files> LIBS <targets>)
function(wc_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${target} PRIVATE WORDCONNECT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  wc_target_defaults(${target})
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt, in the given order.
function(wc_add_present_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# wc_add_folders_below([<folder>]): adds, in name order, every folder below the current one (or
# below <folder>, relative to it) that has a CMakeLists.txt, looking deeper only through folders
# without one; so tests/Engine/Core needs no tests/Engine/CMakeLists.txt.
function(wc_add_folders_below)
  set(base ${CMAKE_CURRENT_SOURCE_DIR})
  set(prefix "")
  if(ARGN)
    set(prefix "${ARGN}/")
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${base} ${base}/${prefix}*)
  list(SORT children)
  foreach(child ${children})
    if(NOT IS_DIRECTORY ${base}/${child} OR child MATCHES "(^|/)node_modules$")
      continue()
    endif()
    if(EXISTS ${base}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    else()
      wc_add_folders_below(${child})
    endif()
  endforeach()
endfunction()
