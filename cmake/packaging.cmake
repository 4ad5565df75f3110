# Installing Leverlab like any other desktop program: the executable, its
# desktop entry, its icon in the hicolor theme and its AppStream metainfo, all
# under one reverse-DNS id, its manual pages, licence and changelog; and the
# Debian and RPM packages that CPack builds from them.
#   cmake --install build/default --prefix /usr
#   cmake --preset package && cmake --build --preset package && (cd build/package && cpack)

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
# A stripped install (the packages' one) also drops the compiler's
# identification notes, as the distributions' own packages do.
if(CMAKE_OBJCOPY)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/leverlab\")
        endif()")
endif()

install(FILES "${LEVERLAB_PACKAGING_DIR}/${LEVERLAB_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${LEVERLAB_PACKAGING_DIR}/${LEVERLAB_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop names the icon by the id, so the files are renamed on the way:
# the pictures rendered at each size of the hicolor theme, and the drawing
# they are rendered from.
foreach(size 16 24 32 48 64 128 256)
    install(FILES "${PROJECT_SOURCE_DIR}/assets/icon${size}.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${LEVERLAB_APP_ID}.png)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/assets/src/icon.svg"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${LEVERLAB_APP_ID}.svg)

# The licence in Debian's machine-readable form, the changelog and the manual
# pages (English, and Russian under ru/), the last two gzipped as the
# distributions ship them: best compression, no name or time in the header,
# so that the same source gives the same bytes.
set(LEVERLAB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/leverlab)
install(FILES "${LEVERLAB_PACKAGING_DIR}/copyright" DESTINATION ${LEVERLAB_DOC_DIR})
find_program(GZIP gzip REQUIRED)
set(packagingOut "${PROJECT_BINARY_DIR}/packaging")
set(gzipped "${packagingOut}/changelog.gz")
add_custom_command(OUTPUT "${packagingOut}/changelog.gz"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${packagingOut}"
    COMMAND ${GZIP} -9nc "${LEVERLAB_PACKAGING_DIR}/changelog" > "${packagingOut}/changelog.gz"
    DEPENDS "${LEVERLAB_PACKAGING_DIR}/changelog" VERBATIM)
foreach(page leverlab.1 leverlab.ru.1)
    configure_file("${LEVERLAB_PACKAGING_DIR}/${page}.in" "${packagingOut}/${page}" @ONLY)
    add_custom_command(OUTPUT "${packagingOut}/${page}.gz"
        COMMAND ${GZIP} -9nc "${packagingOut}/${page}" > "${packagingOut}/${page}.gz"
        DEPENDS "${packagingOut}/${page}" VERBATIM)
    list(APPEND gzipped "${packagingOut}/${page}.gz")
endforeach()
add_custom_target(leverlab_packaging_docs ALL DEPENDS ${gzipped})
install(FILES "${packagingOut}/changelog.gz" DESTINATION ${LEVERLAB_DOC_DIR})
install(FILES "${packagingOut}/leverlab.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${packagingOut}/leverlab.ru.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1
    RENAME leverlab.1.gz)

# The Debian and the RPM package, both from the install rules above, under
# /usr. The Debian version is the program's own (a native package: the
# packaging is kept and released with the program, so there is no separate
# packaging revision and the changelog is changelog.gz); RPM counts its
# builds of one version in the release, 1.
#   leverlab_<version>_<arch>.deb, leverlab-<version>-1.<arch>.rpm
set(CPACK_GENERATOR DEB RPM)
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
All texts of the program are in Russian.

On a Wayland desktop the lab runs natively with Qt's Wayland platform plugin,
which the package recommends; without it, it runs on the desktop's X server.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")

# The libraries the program links, with the versions this build needs, come
# from dpkg-shlibdeps: the Qt libraries, X11 and XRandR through xcb, which the
# display-mode switch links, and the Wayland client library, which reads the
# outputs of a Wayland compositor. The xcb platform plugin and the GIF and JPEG
# readers come with libqt6gui6. The fonts the layout names are added by hand.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libx11-6, libx11-xcb1, libxcb1, libxcb-randr0, libfontconfig1, libwayland-client0, libstdc++6, libc6, fonts-liberation2")
endif()

# Qt's Wayland platform plugin, so that a Wayland session (the default one of
# today's desktops) runs the lab natively; without it the lab runs on the
# session's X server, whole as well. Recommended, as an X11 desktop has no use
# for it; the reason stands in the package's description too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# The calculator button starts the first desktop calculator it finds.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | mate-calc | galculator | qalculate-gtk | x11-apps")

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Teaching/Physics")
set(CPACK_RPM_PACKAGE_SUMMARY "Virtual physics lab: the rule of moments on a lever")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
# No /usr/lib/.build-id links: they would be the only files outside the
# program's own places, and the debugging symbols are not shipped. Qt's
# Wayland platform plugin is recommended, as in the Debian package, by the
# package that carries it on Fedora (qt6-qtwayland) or openSUSE (qt6-wayland);
# CPack has no field for weak dependencies, so the tag goes into the RPM
# package's preamble here.
set(CPACK_RPM_SPEC_MORE_DEFINE
    "%define _build_id_links none\nRecommends: (qt6-qtwayland%{?_isa} or qt6-wayland%{?_isa})")
# rpmbuild finds the libraries by their sonames; the font is named by the
# family that the RPM distributions' font packages provide, whatever their
# package is called there.
set(CPACK_RPM_PACKAGE_AUTOREQPROV ON)
set(CPACK_RPM_PACKAGE_REQUIRES "font(liberationsans)")
# The package owns its files and its own folder, not the shared folders the
# system's packages own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/man/ru /usr/share/man/ru/man1 /usr/share/icons /usr/share/icons/hicolor
    /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()

include(CPack)
