# Cross build for 64-bit Windows with MinGW-w64 (Debian g++-mingw-w64-x86-64):
#   cmake -S . -B build/mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DLEVERLAB_WITH_QT=OFF
# The tests run through wine when it is installed (ctest uses it as the emulator).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The POSIX thread model: GoogleTest needs std::mutex, which GCC 12's win32
# model lacks.
find_program(_leverlabMingwCxx NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
find_program(_leverlabMingwCc NAMES x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-gcc)
set(CMAKE_C_COMPILER ${_leverlabMingwCc})
set(CMAKE_CXX_COMPILER ${_leverlabMingwCxx})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained programs: no libstdc++, libgcc or winpthread DLLs to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

include(${CMAKE_CURRENT_LIST_DIR}/boostHeadersOnly.cmake)

find_program(LEVERLAB_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(LEVERLAB_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LEVERLAB_WINE})
endif()
