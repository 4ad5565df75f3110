# Cross build of the whole program for 64-bit Windows against the Qt built for
# Windows with Debian's MinGW-w64 (the `windows-cross` preset uses this file):
#   cmake --preset windows-cross
# The Qt folder holds qt6-mingw.tar.xz and the toolchain file made with it. It
# is ../shared/qt6-mingw beside the source tree unless LEVERLAB_QT_MINGW_DIR
# (an environment or cache variable) names another. The archive is unpacked
# into <build>/qt6-mingw once, and again whenever it changes; the build then
# finds Qt there. Moc, rcc and uic come from the host's Qt of the same version
# (QT_HOST_PATH, set by the preset).

if(NOT LEVERLAB_QT_MINGW_DIR)
    if(DEFINED ENV{LEVERLAB_QT_MINGW_DIR})
        set(LEVERLAB_QT_MINGW_DIR "$ENV{LEVERLAB_QT_MINGW_DIR}")
    else()
        get_filename_component(LEVERLAB_QT_MINGW_DIR "${CMAKE_CURRENT_LIST_DIR}/../../shared/qt6-mingw" ABSOLUTE)
    endif()
endif()
set(LEVERLAB_QT_MINGW_DIR "${LEVERLAB_QT_MINGW_DIR}" CACHE PATH
    "Folder with qt6-mingw.tar.xz and toolchain-mingw64.cmake")
# The compile checks CMake makes run this file again in a project of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LEVERLAB_QT_MINGW_DIR)

if(NOT EXISTS "${LEVERLAB_QT_MINGW_DIR}/toolchain-mingw64.cmake")
    message(FATAL_ERROR "No cross-built Qt in ${LEVERLAB_QT_MINGW_DIR}: set LEVERLAB_QT_MINGW_DIR "
                        "to the folder holding qt6-mingw.tar.xz and toolchain-mingw64.cmake")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/unpackOnce.cmake)
get_property(_leverlabInTryCompile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT _leverlabInTryCompile)
    set(_leverlabQt "${CMAKE_BINARY_DIR}/qt6-mingw")
    set(_leverlabQtArchive "${LEVERLAB_QT_MINGW_DIR}/qt6-mingw.tar.xz")
    leverlab_unpack_once("${_leverlabQtArchive}" "${_leverlabQt}")
    # The toolchain file below adds the prefix to the find root.
    list(APPEND CMAKE_PREFIX_PATH "${_leverlabQt}")
endif()

include("${LEVERLAB_QT_MINGW_DIR}/toolchain-mingw64.cmake")
include(${CMAKE_CURRENT_LIST_DIR}/boostHeadersOnly.cmake)
