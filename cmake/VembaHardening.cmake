# The protections Debian expects of a program, for everything built here on Linux: the program,
# its libraries and the tests that run them. The Windows build has its own linker and none of
# these ELF features.
#
#   -fstack-protector-strong     a canary in every function with an array or a local whose
#                                address is taken
#   -D_FORTIFY_SOURCE=2          checked copies of the string and memory functions; it needs an
#                                optimised build, so a Debug build goes without
#   -fstack-clash-protection     large stack frames probed page by page, so the stack cannot jump
#                                over its guard page
#   -fcf-protection              Intel CET markings (x86 only; other targets skip the flag)
#   PIE, -z relro, -z now        a position-independent program whose relocations are all done
#                                at start and then made read-only
# WebAssembly (the browser build) has neither these ELF features nor a native stack to guard.
if(WIN32 OR EMSCRIPTEN)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "vemba_has${flag}" result)
  check_cxx_compiler_flag(${flag} ${result})
  if(${result})
    add_compile_options(${flag})
  endif()
endforeach()
# As an option rather than a definition, so that it comes before the sanitizers' own options on
# the command line and their -U can take it back (see VembaTargets.cmake).
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
