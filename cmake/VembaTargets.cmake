# Libraries and tests that can also be built with AddressSanitizer and UndefinedBehaviorSanitizer,
# in the same build tree, so that ctest runs the sanitized tests beside all the others.
#
# vemba_library(<name> SOURCES ... [PUBLIC ...] [PRIVATE ...] [SANITIZED])
#   A static library of the program, with the project root on its include path. With SANITIZED
#   also <name>_sanitized, linked to the twins of its links, for the sanitized tests.
# vemba_test(<name> SOURCES ... [LINK ...] [LABEL <label>] [SANITIZED])
#   A GoogleTest program whose tests ctest discovers; with SANITIZED also <name>_sanitized,
#   run whole as the one ctest test "sanitized.<name>" (ctest -R '^sanitized\.' runs just those):
#   a sanitized process takes far longer to start than any of these tests takes to run, so a
#   process for each test would cost the run most of its time on them. A failing test is named in
#   the program's output all the same.
#   In a cross build the program is only built, and listed in the global property
#   VEMBA_CROSS_TESTS for whoever runs it on its platform.

# A cross build (the Windows program) has neither sanitizer runtime, nor a way to run its tests
# to list them: its tests are run under Wine by the Linux build (tests/windows), whole.
if(CMAKE_CROSSCOMPILING)
  set(sanitized_by_default OFF)
else()
  set(sanitized_by_default ON)
endif()
option(VEMBA_SANITIZED_TESTS "Also build and run the display-free tests under ASan and UBSan" ${sanitized_by_default})

# Any report ends the run with a failure instead of printing and going on. AddressSanitizer
# checks every access itself, so the checked copies of _FORTIFY_SOURCE would only stand in its way.
# GCC's tracking of where each variable lives, on instrumented code, takes three times as long as
# the rest of the compile; without it the debug information still names every function and line
# a report shows, and the checks are the same.
set(VEMBA_SANITIZER_COMPILE_OPTIONS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1
    -U_FORTIFY_SOURCE -fno-var-tracking-assignments)
set(VEMBA_SANITIZER_LINK_OPTIONS -fsanitize=address,undefined -fno-sanitize-recover=all)

set(VEMBA_VARIANTS "")
if(VEMBA_SANITIZED_TESTS)
  list(APPEND VEMBA_VARIANTS _sanitized)
endif()

# The links of a twin: each of the project's libraries replaced by its own twin.
function(_vemba_variant_links out variant)
  set(result "")
  foreach(item IN LISTS ARGN)
    if(variant AND TARGET ${item}${variant})
      list(APPEND result ${item}${variant})
    else()
      list(APPEND result ${item})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The suffixes of the twins to make beside a plain target: none unless `wanted`.
function(_vemba_twins out wanted)
  set(twins "")
  if(wanted)
    set(twins ${VEMBA_VARIANTS})
  endif()
  set(${out} ${twins} PARENT_SCOPE)
endfunction()

function(_vemba_sanitize target)
  target_compile_options(${target} PRIVATE ${VEMBA_SANITIZER_COMPILE_OPTIONS})
  target_link_options(${target} PUBLIC ${VEMBA_SANITIZER_LINK_OPTIONS})
endfunction()

# vemba_test_debug_info(<target>)
#   Code that only tests build and run (the test programs, their harness and tools) carries line
#   tables alone in a RelWithDebInfo build: a crash or a debugger still shows every function and
#   line, and GCC no longer tracks where each variable lives through its optimisations, which took
#   a fifth of these compiles. The program and its libraries keep their full debug information;
#   the sanitized twins keep theirs too (they already go without the tracking, see above).
function(vemba_test_debug_info target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# vemba_precompiled_gtest(<target> [SANITIZED])
#   Parsing GoogleTest's header takes most of the compile of a test source; <target> takes it
#   precompiled once for all the test programs built the same way (plain, or with the sanitizers).
function(vemba_precompiled_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SANITIZED" "" "")
  set(variant "")
  if(arg_SANITIZED)
    set(variant _sanitized)
  endif()
  set(header_target vemba_gtest_header${variant})
  if(NOT TARGET ${header_target})
    # A test program itself, so that it is compiled exactly as the test programs are.
    set(source ${CMAKE_BINARY_DIR}/vemba_gtest_header.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled GoogleTest header, for the test programs to reuse.\n")
    add_executable(${header_target} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${header_target} PRIVATE GTest::gtest_main)
    target_precompile_headers(${header_target} PRIVATE <gtest/gtest.h>)
    if(variant)
      _vemba_sanitize(${header_target})
    else()
      vemba_test_debug_info(${header_target})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${header_target})
  if(NOT variant)
    vemba_test_debug_info(${target})
  endif()
endfunction()

function(vemba_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SANITIZED" "" "SOURCES;PUBLIC;PRIVATE")
  _vemba_twins(twins "${arg_SANITIZED}")
  foreach(variant "" ${twins})
    set(target ${name}${variant})
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    _vemba_variant_links(public "${variant}" ${arg_PUBLIC})
    _vemba_variant_links(private "${variant}" ${arg_PRIVATE})
    target_link_libraries(${target} PUBLIC ${public} PRIVATE ${private})
    if(variant)
      _vemba_sanitize(${target})
      # Built when a sanitized test needs it, not by every build of the program.
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endfunction()

function(vemba_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SANITIZED" "LABEL" "SOURCES;LINK")
  _vemba_twins(twins "${arg_SANITIZED}")
  foreach(variant "" ${twins})
    set(target ${name}${variant})
    add_executable(${target} ${arg_SOURCES})
    # Compiled as one source: its files share the same fakes, helpers and GoogleTest templates,
    # whose code the compiler otherwise generates again in every file (two thirds of a sanitized
    # compile), so the program builds in a third of the time.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    _vemba_variant_links(links "${variant}" ${arg_LINK})
    target_link_libraries(${target} PRIVATE ${links} GTest::gtest_main)
    set(prefix "")
    if(variant)
      _vemba_sanitize(${target})
      set(prefix "sanitized.")
      vemba_precompiled_gtest(${target} SANITIZED)
    else()
      vemba_precompiled_gtest(${target})
    endif()
    if(CMAKE_CROSSCOMPILING)
      set_property(GLOBAL APPEND PROPERTY VEMBA_CROSS_TESTS ${target})
    elseif(variant)
      add_test(NAME ${prefix}${name} COMMAND ${target})
      if(arg_LABEL)
        set_tests_properties(${prefix}${name} PROPERTIES LABELS ${arg_LABEL})
      endif()
    elseif(arg_LABEL)
      gtest_discover_tests(${target} TEST_PREFIX "${prefix}" PROPERTIES LABELS ${arg_LABEL})
    else()
      gtest_discover_tests(${target} TEST_PREFIX "${prefix}")
    endif()
  endforeach()
endfunction()
