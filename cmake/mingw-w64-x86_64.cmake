# Cross-builds the Windows program on Linux with Debian's mingw-w64 (the POSIX-threads flavour,
# which gives the C++ standard library its threads, futures and mutexes):
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VEMBA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VEMBA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEMBA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VEMBA_MINGW_PREFIX}-windres)

# Headers and libraries come from the mingw-w64 sysroot only; programs (the build-time tools
# among them) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VEMBA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable stands alone: the C++ runtime, libgcc and the threads library are linked in,
# so nothing but Windows' own DLLs is needed beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
