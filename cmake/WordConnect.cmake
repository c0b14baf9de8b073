# Shared helpers: every folder library globs its own sources, so adding a file needs no CMake edit.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(WORDCONNECT_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

# The platform's sources of a folder: in the browser build a source in the folder's Web/ sub-folder
# takes the place of the source of the same name beside it; elsewhere Web/ is left out.
function(wc_platform_sources out)
  set(chosen)
  foreach(source ${ARGN})
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(name ${source} NAME)
    get_filename_component(folder_name ${folder} NAME)
    if(folder_name STREQUAL "Web")
      if(EMSCRIPTEN)
        list(APPEND chosen ${source})
      endif()
    elseif(NOT (EMSCRIPTEN AND EXISTS ${folder}/Web/${name}))
      list(APPEND chosen ${source})
    endif()
  endforeach()
  set(${out} ${chosen} PARENT_SCOPE)
endfunction()

# wc_library(<target> [DEPS <targets/libs>...] [RECURSE])
# Builds a static library from the .cpp files of the current folder (and below with RECURSE).
function(wc_library target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Web/*.cpp)
  endif()
  wc_platform_sources(sources ${sources})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${WORDCONNECT_SOURCE_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# wc_test(<target> [LIBS <targets>...])
# One GoogleTest program from the .cpp files of the current test folder (recursively).
function(wc_test target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${WORDCONNECT_SOURCE_ROOT})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    WORDCONNECT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WORDCONNECT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# wc_benchmark(<target> SOURCES <files> LIBS <targets>)
function(wc_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${WORDCONNECT_SOURCE_ROOT})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${target} PRIVATE WORDCONNECT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every listed sub-folder that has a CMakeLists.txt, in the given order.
function(wc_add_present_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

if(EMSCRIPTEN)
  include(cmake/Web.cmake)
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  find_package(benchmark REQUIRED)
endif()
