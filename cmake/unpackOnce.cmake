# Unpacks a prebuilt Qt's archive into a folder of the build once, and again
# whenever the archive changes (its path and time are kept beside what was
# unpacked). The toolchain files of the cross builds include this.
function(leverlab_unpack_once archive destination)
    file(TIMESTAMP "${archive}" stamp UTC)
    set(stamp "${archive} ${stamp}")
    set(unpacked "")
    if(EXISTS "${destination}/unpacked-from")
        file(READ "${destination}/unpacked-from" unpacked)
    endif()
    if(NOT unpacked STREQUAL stamp)
        message(STATUS "Unpacking ${archive} into ${destination}")
        file(REMOVE_RECURSE "${destination}")
        file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${destination}")
        file(WRITE "${destination}/unpacked-from" "${stamp}")
    endif()
endfunction()
