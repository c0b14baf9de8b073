# Shared helpers: every folder library globs its own sources, so adding a file needs no CMake edit.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(WORDCONNECT_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)

# wc_library(<target> [DEPS <targets/libs>...] [RECURSE])
# Builds a static library from the .cpp files of the current folder (and below with RECURSE).
function(wc_library target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${WORDCONNECT_SOURCE_ROOT})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# wc_test(<target> [LIBS <targets>...] [RESOURCE_LOCK <name>])
# One GoogleTest program from the .cpp files of the current test folder (recursively); with
# RESOURCE_LOCK, its tests never run at the same time as each other (a shared file system).
function(wc_test target)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${WORDCONNECT_SOURCE_ROOT})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    WORDCONNECT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    WORDCONNECT_BINARY_DIR="${PROJECT_BINARY_DIR}")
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

find_package(GTest REQUIRED)
include(GoogleTest)
find_package(benchmark REQUIRED)
