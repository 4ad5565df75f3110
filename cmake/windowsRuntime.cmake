# LEVERLAB_RUNTIME_DIRECTORIES: the folders of the compiler's run-time DLLs
# (libstdc++, libgcc, winpthread with MinGW-w64), from the folders the
# compiler searches for libraries, for the portable folder and for the tests
# that run the Windows program under Wine. Empty for other compilers.
set(LEVERLAB_RUNTIME_DIRECTORIES "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-search-dirs
        OUTPUT_VARIABLE _leverlabSearchDirs COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "\nlibraries: =([^\n]*)" _leverlabSearchDirs "${_leverlabSearchDirs}")
    set(_leverlabSearchDirs "${CMAKE_MATCH_1}")
    if(NOT CMAKE_HOST_WIN32)
        string(REPLACE ":" ";" _leverlabSearchDirs "${_leverlabSearchDirs}")
    endif()
    foreach(_dir IN LISTS _leverlabSearchDirs)
        file(GLOB _dlls "${_dir}/*.dll")
        if(_dlls)
            file(REAL_PATH "${_dir}" _dir)
            list(APPEND LEVERLAB_RUNTIME_DIRECTORIES "${_dir}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES LEVERLAB_RUNTIME_DIRECTORIES)
endif()
