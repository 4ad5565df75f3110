# Installing Leverlab like any other desktop program: the executable, its
# desktop entry, its icon in the hicolor theme and its AppStream metainfo, all
# under one reverse-DNS id; and the Debian package that CPack builds from them.
#   cmake --install build/default --prefix /usr
#   (cd build/default && cpack -G DEB)

# On Windows: the portable folder, its ZIP and the installer instead.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/packagingWindows.cmake)
    return()
endif()

include(GNUInstallDirs)

set(LEVERLAB_APP_ID "org.leverlab.Leverlab")
set(LEVERLAB_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

# Qt's project set-up gives the installed program a search path next to
# itself ($ORIGIN/../lib); here every library it links is the system's own.
set_target_properties(leverlab PROPERTIES INSTALL_RPATH "")
install(TARGETS leverlab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES "${LEVERLAB_PACKAGING_DIR}/${LEVERLAB_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${LEVERLAB_PACKAGING_DIR}/${LEVERLAB_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop names the icon by the id, so the files are renamed on the way:
# the 48 x 48 picture the window shows, and the drawing it is rendered from.
install(FILES "${PROJECT_SOURCE_DIR}/assets/icon48.png"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
    RENAME ${LEVERLAB_APP_ID}.png)
install(FILES "${PROJECT_SOURCE_DIR}/assets/src/icon.svg"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${LEVERLAB_APP_ID}.svg)

# The Debian package: leverlab_<version>_<arch>.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME leverlab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Leverlab developers")
set(CPACK_PACKAGE_CONTACT "Leverlab maintainers <maintainers@leverlab.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual physics lab: the rule of moments on a lever")
set(CPACK_PACKAGE_DESCRIPTION
"Leverlab is a virtual laboratory for one school physics lesson: the pupil
verifies the rule of moments, the condition of equilibrium of a lever. A lever
on a fulcrum has four holes on each side; the pupil hangs weights of 1 to 4 N,
sees the lever tilt or balance, and checks two experiments in a results table.
All texts of the program are in Russian.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")

# The libraries the program links, with the versions this build needs, come
# from dpkg-shlibdeps: the Qt libraries, and X11 with XRandR, which the
# display-mode switch links. The xcb platform plugin and the GIF and JPEG
# readers come with libqt6gui6. The fonts the layout names are added by hand.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libx11-6, libxrandr2, libstdc++6, libc6, fonts-liberation2")
endif()

# The calculator button starts the first desktop calculator it finds.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | mate-calc | galculator | qalculate-gtk | x11-apps")

include(CPack)
