# For a cross build: Boost is header-only and the same for every target, but it
# lives among the host's headers; adding /usr/include itself would put the
# host's C library in front of MinGW's. A folder in the build holding only a
# link to the Boost headers does not. Included by the cross toolchain files.
if(CMAKE_BINARY_DIR AND NOT Boost_INCLUDE_DIR AND EXISTS /usr/include/boost/version.hpp)
    set(_leverlabBoostShim ${CMAKE_BINARY_DIR}/boost-headers)
    if(NOT EXISTS ${_leverlabBoostShim}/boost)
        file(MAKE_DIRECTORY ${_leverlabBoostShim})
        file(CREATE_LINK /usr/include/boost ${_leverlabBoostShim}/boost SYMBOLIC)
    endif()
    set(Boost_INCLUDE_DIR ${_leverlabBoostShim} CACHE PATH "Boost headers for the cross build")
    set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "")
endif()
