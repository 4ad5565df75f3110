# The Windows program as a portable folder: leverlab.exe, the Qt DLLs and
# plugins it loads, and the compiler's runtime DLLs, all stripped, and nothing
# else. CPack packs it as a ZIP, as an installer (NSIS) and as a Windows
# Installer package (MSI, made with wixl), and leaves them, with the unpacked
# folder, in <build>/artifacts:
#   cmake --install build/windows-cross --prefix <folder>
#   cpack --preset windows-cross

include(${CMAKE_CURRENT_LIST_DIR}/windowsProduct.cmake)

install(TARGETS leverlab RUNTIME DESTINATION .)

# The plugins Qt loads at run time from the program's folder: the platform,
# the style, and the readers of the GIF and JPEG pictures and of the icon.
# They are the only files named here; everything they and the program link
# is found by reading their imports.
set(_leverlabPlugins
    platforms Qt6::QWindowsIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin
    imageformats Qt6::QGifPlugin
    imageformats Qt6::QJpegPlugin
    imageformats Qt6::QICOPlugin)
set(_leverlabPluginFiles "")
set(_leverlabInstalledPlugins "")
while(_leverlabPlugins)
    list(POP_FRONT _leverlabPlugins _folder _target)
    install(FILES $<TARGET_FILE:${_target}> DESTINATION ${_folder})
    list(APPEND _leverlabPluginFiles $<TARGET_FILE:${_target}>)
    list(APPEND _leverlabInstalledPlugins ${_folder}/$<TARGET_FILE_NAME:${_target}>)
endwhile()

# The DLLs are looked for among Qt's and in the compiler's library folders;
# what is not there must be part of Windows itself. The system DLLs the
# program and Qt import are named so that any other missing DLL stops the
# packaging with its name.
include(${CMAKE_CURRENT_LIST_DIR}/windowsRuntime.cmake)
set(_leverlabSystemDlls
    "^api-ms-win-" "^ext-ms-win-"
    "^(advapi32|authz|comctl32|comdlg32|d3d9|d3d11|d3d12|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ntdll|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32)\\.dll$")

install(CODE "
set(LEVERLAB_PROGRAM [[$<TARGET_FILE:leverlab>]])
set(LEVERLAB_PLUGINS [[${_leverlabPluginFiles}]])
set(LEVERLAB_INSTALLED_PLUGINS [[${_leverlabInstalledPlugins}]])
set(LEVERLAB_DLL_DIRECTORIES [[$<TARGET_FILE_DIR:Qt6::Core>;${LEVERLAB_RUNTIME_DIRECTORIES}]])
set(LEVERLAB_SYSTEM_DLLS [[${_leverlabSystemDlls}]])
set(LEVERLAB_DLL_LINKS [[${CMAKE_BINARY_DIR}/dll-names]])
set(LEVERLAB_OBJDUMP [[${CMAKE_OBJDUMP}]])
set(LEVERLAB_STRIP [[${CMAKE_STRIP}]])
include([[${CMAKE_CURRENT_LIST_DIR}/installWindowsRuntime.cmake]])
")

# The packages: leverlab-<version>-windows-x64.zip holds the folder of that
# name; the installer is leverlab-<version>-windows-x64-setup.exe, made from
# packaging/windows/NSIS.template.in; the MSI leverlab-<version>-windows-x64.msi,
# made by packaging/windows/msi.cmake from the same install as the ZIP.
set(CPACK_GENERATOR ZIP NSIS External)
set(CPACK_PACKAGE_NAME leverlab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${LEVERLAB_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_FILE_NAME leverlab-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Leverlab)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Leverlab)
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/packageOptions.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/collectArtifacts.cmake)
set(CPACK_LEVERLAB_ARTIFACTS_DIR ${CMAKE_BINARY_DIR}/artifacts)
set(CPACK_LEVERLAB_DISPLAY_NAME "${LEVERLAB_WINDOWS_NAME}")
set(CPACK_LEVERLAB_DESCRIPTION "${LEVERLAB_WINDOWS_DESCRIPTION}")
set(CPACK_LEVERLAB_COPYRIGHT "${LEVERLAB_COPYRIGHT}")
set(CPACK_LEVERLAB_ICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/msi.cmake)
find_program(LEVERLAB_WIXL wixl NO_CMAKE_FIND_ROOT_PATH)
find_program(LEVERLAB_MSIBUILD msibuild NO_CMAKE_FIND_ROOT_PATH)
set(CPACK_LEVERLAB_WIXL "${LEVERLAB_WIXL}")
set(CPACK_LEVERLAB_MSIBUILD "${LEVERLAB_MSIBUILD}")
# The MSI's upgrade code, the same for every version of the lab.
set(CPACK_LEVERLAB_MSI_UPGRADE_CODE 1511E9B6-1F98-4235-B407-15E43DE52B0B)
set(CPACK_LEVERLAB_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)

include(CPack)
