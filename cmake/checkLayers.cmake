# cmake -DSOURCE_DIR=<source root> -P checkLayers.cmake
#
# Keeps the layers apart: every C++ file includes our own headers by their path
# from the source root ("ui/widgets.h"), and only from its own folder or from a
# layer below its own. From the bottom up:
#
#   core/number, core/window   the number type and text to number; the window's rules
#   core/calculator            the arithmetic of the lab's own calculator, on core/number's
#                              multiprecision numbers
#   core/lever, core/answer    the lever and the answer check, both on core/number
#   platform                   the system's services, on core/window
#   ui                         our toolkit
#   pages                      the layout tables and the scene
#   window                     the window class LabWindow
#   app                        the program
#   bench, tests, tools        on top of everything, never included by the program
#
# The cores include only their own folder and the cores named below them; every
# other layer may include any layer of a lower rank. Boost's multiprecision
# numbers are included through core/number/multiprecision.h alone.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source root> -P checkLayers.cmake")
endif()

set(rank_core 0)
set(rank_platform 1)
set(rank_ui 2)
set(rank_pages 3)
set(rank_window 4)
set(rank_app 5)
set(rank_bench 6)
set(rank_tests 6)
set(rank_tools 6)

# The cores each core stands on.
set(below_core/number "")
set(below_core/window "")
set(below_core/calculator core/number)
set(below_core/lever core/number)
set(below_core/answer core/number)

# The folder a path belongs to: core/<name> for the cores, else its first folder.
function(unit_of path out)
    string(REGEX MATCH "^core/[^/]+" unit "${path}")
    if(NOT unit)
        string(REGEX MATCH "^[^/]+" unit "${path}")
    endif()
    set(${out} "${unit}" PARENT_SCOPE)
endfunction()

function(rank_of unit out)
    string(REGEX MATCH "^[^/]+" layer "${unit}")
    if(DEFINED rank_${layer})
        set(${out} ${rank_${layer}} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

set(folders core platform ui pages window app bench tests tools)
set(globs)
foreach(folder IN LISTS folders)
    list(APPEND globs ${folder}/*.h ${folder}/*.cpp)
endforeach()
list(TRANSFORM globs PREPEND "${SOURCE_DIR}/")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" ${globs})
list(SORT files)

set(faults 0)
foreach(file IN LISTS files)
    unit_of("${file}" unit)
    rank_of("${unit}" rank)
    # Boost's multiprecision numbers come through core/number/multiprecision.h
    # alone, which holds back the standard streams that they would start.
    if(NOT file STREQUAL "core/number/multiprecision.h")
        file(STRINGS "${SOURCE_DIR}/${file}" direct
             REGEX "^[ \t]*#[ \t]*include[ \t]*<boost/multiprecision/")
        if(direct)
            message(SEND_ERROR "${file}: Boost's multiprecision numbers are included through "
                               "\"core/number/multiprecision.h\"")
            math(EXPR faults "${faults} + 1")
        endif()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
        # What moc writes into the build folder.
        if(included MATCHES "\\.moc$")
            continue()
        endif()
        if(NOT EXISTS "${SOURCE_DIR}/${included}")
            message(SEND_ERROR "${file}: \"${included}\" is no path from the source root")
            math(EXPR faults "${faults} + 1")
            continue()
        endif()
        unit_of("${included}" to)
        if(to STREQUAL unit)
            continue()
        endif()
        rank_of("${to}" toRank)
        if(toRank STREQUAL "")
            message(SEND_ERROR "${file}: \"${included}\" lies in no layer")
            math(EXPR faults "${faults} + 1")
        elseif(rank EQUAL 0)
            if(NOT to IN_LIST below_${unit})
                message(SEND_ERROR "${file}: the core ${unit} includes \"${included}\"")
                math(EXPR faults "${faults} + 1")
            endif()
        elseif(NOT toRank LESS rank)
            message(SEND_ERROR "${file}: ${unit} includes \"${included}\" from a layer "
                               "not below its own")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

list(LENGTH files count)
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) against the layers, in ${count} files")
endif()
message(STATUS "${count} files, every include runs down the layers")
