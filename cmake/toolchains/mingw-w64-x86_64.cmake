# Windows x86-64 from Debian: MinGW-w64 (the POSIX-threads compilers, which
# std::thread and friends need) and the programs run under Wine.
# The mingw preset of CMakePresets.json builds with it: cmake --workflow --preset mingw
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C99 formatted input and output (hexadecimal reals, "%i" with 0x, nan and
# inf) instead of the system library's older one; and static linking, so no
# MinGW library has to be found when the program starts.
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs built here (the tests, and GoogleTest's listing of them) run under
# Wine, with a Wine prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine64-run.sh;${CMAKE_BINARY_DIR}/wine-prefix")

# This build takes the plain C++ fallbacks of the compiler extensions used
# elsewhere (128-bit integers, overflow checks), so they are built and tested.
set(FENTRA_PORTABLE_ONLY ON CACHE BOOL "Only plain C++ for wide integer steps")
