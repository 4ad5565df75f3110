# The compile and link flags of a distribution's package build: with
# LEVERLAB_DPKG_BUILDFLAGS on (the `package` preset), the flags dpkg-buildflags
# gives with every hardening feature on are added to every target: fortified
# C library calls, the stack protector, and a read-only relocation table bound
# at start (relro, bindnow). dpkg-buildflags keeps preprocessor flags apart;
# CMake reads none, so they go with the compiler flags.
option(LEVERLAB_DPKG_BUILDFLAGS "Add the package build flags of dpkg-buildflags" OFF)

if(LEVERLAB_DPKG_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    function(leverlab_dpkg_buildflag name out)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${name}
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(${out} "${flags}" PARENT_SCOPE)
    endfunction()
    leverlab_dpkg_buildflag(CPPFLAGS cppflags)
    leverlab_dpkg_buildflag(CFLAGS cflags)
    leverlab_dpkg_buildflag(CXXFLAGS cxxflags)
    leverlab_dpkg_buildflag(LDFLAGS ldflags)
    message(STATUS "Package build flags: ${cppflags} ${cxxflags}; linker: ${ldflags}")
    string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
    # The C of the Wayland protocol glue, generated at build time.
    string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
    string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${ldflags}")
endif()
