# Run by CPack after each Windows package: copies it into the artifacts folder
# and, for the ZIP, unpacks it there as well, so that the portable folder
# lies beside the packages exactly as the ZIP holds it. The description the
# External generator writes beside the MSI is CPack's own, not a package.
file(MAKE_DIRECTORY "${CPACK_LEVERLAB_ARTIFACTS_DIR}")
foreach(_package IN LISTS CPACK_PACKAGE_FILES)
    if(_package MATCHES "\\.json$")
        continue()
    endif()
    file(COPY "${_package}" DESTINATION "${CPACK_LEVERLAB_ARTIFACTS_DIR}")
    if(_package MATCHES "\\.zip$")
        get_filename_component(_folder "${_package}" NAME_WLE)
        file(REMOVE_RECURSE "${CPACK_LEVERLAB_ARTIFACTS_DIR}/${_folder}")
        file(ARCHIVE_EXTRACT INPUT "${_package}" DESTINATION "${CPACK_LEVERLAB_ARTIFACTS_DIR}")
    endif()
endforeach()
