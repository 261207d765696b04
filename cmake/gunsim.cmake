# Shared build settings: warnings, sanitizers and helpers that every folder's CMakeLists uses.

add_library(gunsim_options INTERFACE)
target_compile_options(gunsim_options INTERFACE -Wall -Wextra)
# g++ 12 reports -Wrestrict inside std::string concatenation at -O2 and above (GCC bug 105651); the
# warning is about the library's own code, not ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(gunsim_options INTERFACE -Wno-restrict)
endif()
target_compile_definitions(gunsim_options INTERFACE
  GUNSIM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  GUNSIM_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
if(GUNSIM_THREAD_CHECKS)
  target_compile_definitions(gunsim_options INTERFACE GUNSIM_THREAD_CHECKS=1)
endif()
if(GUNSIM_SANITIZE)
  # GCC's "undefined" leaves out float-cast-overflow: a floating-point value converted to an integer
  # that cannot hold it must fail the run too.
  target_compile_options(gunsim_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                  -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(gunsim_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(GUNSIM_TSAN)
  target_compile_options(gunsim_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(gunsim_options INTERFACE -fsanitize=thread)
endif()

find_package(GTest REQUIRED)

# gunsim_test(NAME SOURCES... [DEPS ...] [LABELS ...]): a GoogleTest program registered with CTest.
function(gunsim_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE gunsim_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS "${ARG_LABELS}")
  if("thread" IN_LIST ARG_LABELS)
    add_dependencies(thread_tests ${name})
  endif()
endfunction()

# Builds every test program labelled `thread` (the thread-sanitizer run needs only these).
add_custom_target(thread_tests)

# gunsim_folder_tests(NAME DEPS...): the tests of one code folder, below the calling folder: its
# *_test.cpp files make the program NAME_tests, its *_thread_test.cpp files NAME_thread_tests. Tests
# whose libraries are not built stop the configure rather than go unbuilt.
function(gunsim_folder_tests name)
  file(GLOB_RECURSE unit_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB_RECURSE thread_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_thread_test.cpp)
  list(REMOVE_ITEM unit_tests ${thread_tests} "")
  if(NOT unit_tests AND NOT thread_tests)
    return()
  endif()
  foreach(dep IN LISTS ARGN)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} holds tests of ${dep}, which the build does not make "
                          "(no row of cmake/layers.txt)")
    endif()
  endforeach()
  if(unit_tests)
    gunsim_test(${name}_tests SOURCES ${unit_tests} DEPS ${ARGN} test_support LABELS unit)
  endif()
  if(thread_tests)
    gunsim_test(${name}_thread_tests SOURCES ${thread_tests} DEPS ${ARGN} test_support LABELS thread)
  endif()
endfunction()
