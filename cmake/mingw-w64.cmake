# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build/mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DLEVERLAB_WITH_QT=OFF
# Tests run under Wine when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwPrefix x86_64-w64-mingw32)
# The POSIX thread model: with the win32 one GCC 12 has no std::mutex, which
# the test framework needs.
set(CMAKE_C_COMPILER ${mingwPrefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwPrefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwPrefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingwPrefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime libraries go into the executables, so they run under Wine and on
# a bare Windows without MinGW's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Boost is used header-only. The host's /usr/include cannot be put on the
# cross compiler's include path (its C library headers would shadow
# MinGW's), so a folder that holds nothing but a link to the host's boost
# headers stands in for it.
set(hostBoost /usr/include/boost)
if(EXISTS ${hostBoost}/version.hpp)
    set(boostOnly ${CMAKE_BINARY_DIR}/mingw-boost-include)
    if(NOT EXISTS ${boostOnly}/boost)
        file(MAKE_DIRECTORY ${boostOnly})
        file(CREATE_LINK ${hostBoost} ${boostOnly}/boost SYMBOLIC)
    endif()
    set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "")
    set(Boost_INCLUDE_DIR ${boostOnly} CACHE PATH "")
endif()

find_program(wineProgram NAMES wine64 wine PATHS /usr/lib/wine)
if(wineProgram)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${wineProgram})
endif()
