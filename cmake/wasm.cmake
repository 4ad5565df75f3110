# Build of the lab for the browser (WebAssembly) against Qt for WebAssembly,
# built with Debian's emscripten (the `wasm` preset uses this file):
#   cmake --preset wasm
# The Qt folder holds qt6-wasm.tar.xz. It is ../shared/qt6-wasm beside the
# source tree unless LEVERLAB_QT_WASM_DIR (an environment or cache variable)
# names another. The archive is unpacked into <build>/qt6-wasm once, and again
# whenever it changes; Qt's own toolchain file there then chains to
# emscripten's. Moc, rcc and uic come from the host's Qt of the same version
# (QT_HOST_PATH, set by the preset). emcc's JavaScript optimizer needs
# Debian's acorn (node-acorn), which a node of another origin finds only
# through NODE_PATH.

if(NOT LEVERLAB_QT_WASM_DIR)
    if(DEFINED ENV{LEVERLAB_QT_WASM_DIR})
        set(LEVERLAB_QT_WASM_DIR "$ENV{LEVERLAB_QT_WASM_DIR}")
    else()
        get_filename_component(LEVERLAB_QT_WASM_DIR "${CMAKE_CURRENT_LIST_DIR}/../../shared/qt6-wasm" ABSOLUTE)
    endif()
endif()
set(LEVERLAB_QT_WASM_DIR "${LEVERLAB_QT_WASM_DIR}" CACHE PATH "Folder with qt6-wasm.tar.xz")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LEVERLAB_QT_WASM_DIR LEVERLAB_QT_WASM_PREFIX)

if(NOT DEFINED ENV{NODE_PATH} AND EXISTS /usr/share/nodejs/acorn)
    set(ENV{NODE_PATH} /usr/share/nodejs)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/unpackOnce.cmake)
get_property(_leverlabInTryCompile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT _leverlabInTryCompile)
    set(_leverlabQtArchive "${LEVERLAB_QT_WASM_DIR}/qt6-wasm.tar.xz")
    if(NOT EXISTS "${_leverlabQtArchive}")
        message(FATAL_ERROR "No Qt for WebAssembly in ${LEVERLAB_QT_WASM_DIR}: set "
                            "LEVERLAB_QT_WASM_DIR to the folder holding qt6-wasm.tar.xz")
    endif()
    set(LEVERLAB_QT_WASM_PREFIX "${CMAKE_BINARY_DIR}/qt6-wasm")
    leverlab_unpack_once("${_leverlabQtArchive}" "${LEVERLAB_QT_WASM_PREFIX}")
endif()

include("${LEVERLAB_QT_WASM_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
include(${CMAKE_CURRENT_LIST_DIR}/boostHeadersOnly.cmake)
