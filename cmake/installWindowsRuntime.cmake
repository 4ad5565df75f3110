# Part of `cmake --install` for Windows (see packagingWindows.cmake): copies
# the DLLs the program and its plugins import, as far as they are not part of
# Windows, next to the program, and strips every installed binary.

# CMake compares the imported names in lower case, as Windows does, but looks
# for them in the folders under that name; on a build machine whose file system
# tells "qt6core.dll" from "Qt6Core.dll" the search goes through a folder of
# links, one for each DLL under its lower-case name, the first folder's DLL
# for a name, as Windows takes it.
set(_directories ${LEVERLAB_DLL_DIRECTORIES})
if(NOT CMAKE_HOST_WIN32)
    file(REMOVE_RECURSE "${LEVERLAB_DLL_LINKS}")
    file(MAKE_DIRECTORY "${LEVERLAB_DLL_LINKS}")
    foreach(_dir IN LISTS LEVERLAB_DLL_DIRECTORIES)
        file(GLOB _found "${_dir}/*.dll" "${_dir}/*.DLL")
        foreach(_dll IN LISTS _found)
            get_filename_component(_name "${_dll}" NAME)
            string(TOLOWER "${_name}" _name)
            if(NOT EXISTS "${LEVERLAB_DLL_LINKS}/${_name}")
                file(CREATE_LINK "${_dll}" "${LEVERLAB_DLL_LINKS}/${_name}" SYMBOLIC)
            endif()
        endforeach()
    endforeach()
    set(_directories "${LEVERLAB_DLL_LINKS}")
endif()

# Cross-built, the imports are read with MinGW's objdump.
if(LEVERLAB_OBJDUMP)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${LEVERLAB_OBJDUMP}")
endif()
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${LEVERLAB_PROGRAM}"
    MODULES ${LEVERLAB_PLUGINS}
    DIRECTORIES ${_directories}
    PRE_EXCLUDE_REGEXES ${LEVERLAB_SYSTEM_DLLS}
    POST_EXCLUDE_REGEXES "[/\\\\][Ss][Yy][Ss][Tt][Ee][Mm]32[/\\\\]"
    RESOLVED_DEPENDENCIES_VAR _dlls
    UNRESOLVED_DEPENDENCIES_VAR _missing)
if(_missing)
    message(FATAL_ERROR "DLLs of leverlab.exe that neither Qt nor the compiler has: ${_missing}")
endif()
# Installed under their own names.
get_filename_component(_program "${LEVERLAB_PROGRAM}" NAME)
set(_installed "${_program}" ${LEVERLAB_INSTALLED_PLUGINS})
foreach(_dll IN LISTS _dlls)
    file(REAL_PATH "${_dll}" _dll)
    file(INSTALL "${_dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
    get_filename_component(_dll "${_dll}" NAME)
    list(APPEND _installed "${_dll}")
endforeach()

# Debian ships the compiler's runtime DLLs with their debugging information.
if(NOT LEVERLAB_STRIP)
    return()
endif()
# Strip writes a time into every file it rewrites: SOURCE_DATE_EPOCH where the
# build sets one, else the time the file was last changed before, so that
# every install of one build, and so the ZIP, the installer and the MSI, holds
# the same bytes.
foreach(_file IN LISTS _installed)
    set(_path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_file}")
    set(_time "$ENV{SOURCE_DATE_EPOCH}")
    if(_time STREQUAL "")
        file(TIMESTAMP "${_path}" _time "%s" UTC)
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=${_time}
                            "${LEVERLAB_STRIP}" --strip-unneeded "${_path}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
