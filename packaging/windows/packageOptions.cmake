# Read by CPack for each package of the Windows build: the installer's name
# says what it is.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "leverlab-${CPACK_PACKAGE_VERSION}-windows-x64-setup")
endif()
