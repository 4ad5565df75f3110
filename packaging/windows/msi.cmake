# The lab's Windows Installer package (leverlab-<version>-windows-x64.msi),
# made with wixl (msitools) from leverlab.wxs.in and the portable folder.
# Run by CPack as its External generator, on the folder it has just installed
# for the package, the same install the ZIP gets; or on its own, with another
# version, as the tests make an older package of the same files:
#   cmake -DLEVERLAB_MSI_CPACK_CONFIG=<build>/CPackConfig.cmake
#         -DLEVERLAB_MSI_FOLDER=<folder> -DLEVERLAB_MSI_VERSION=<version>
#         -DLEVERLAB_MSI_OUTPUT=<file.msi> -P packaging/windows/msi.cmake
cmake_minimum_required(VERSION 3.25)

if(CPACK_TEMPORARY_DIRECTORY)
    set(_folder "${CPACK_TEMPORARY_DIRECTORY}")
    set(_version "${CPACK_PACKAGE_VERSION}")
    set(_output "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
else()
    include("${LEVERLAB_MSI_CPACK_CONFIG}")
    set(_folder "${LEVERLAB_MSI_FOLDER}")
    set(_version "${LEVERLAB_MSI_VERSION}")
    set(_output "${LEVERLAB_MSI_OUTPUT}")
endif()
if(NOT EXISTS "${_folder}/leverlab.exe" OR NOT _version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "msi.cmake: no leverlab.exe in \"${_folder}\", or \"${_version}\" is no version")
endif()

# The names and texts go into XML attributes.
function(_leverlab_xml_text variable text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
_leverlab_xml_text(LEVERLAB_MSI_NAME "${CPACK_LEVERLAB_DISPLAY_NAME}")
_leverlab_xml_text(LEVERLAB_MSI_DESCRIPTION "${CPACK_LEVERLAB_DESCRIPTION}")
_leverlab_xml_text(LEVERLAB_MSI_PUBLISHER "${CPACK_PACKAGE_VENDOR}")
set(LEVERLAB_MSI_VERSION "${_version}")
set(LEVERLAB_MSI_UPGRADE_CODE "${CPACK_LEVERLAB_MSI_UPGRADE_CODE}")
# The product code belongs to the version: the same package made again is the
# same product, and every other version a new one.
string(UUID LEVERLAB_MSI_PRODUCT_CODE NAMESPACE "${LEVERLAB_MSI_UPGRADE_CODE}"
       NAME "leverlab ${_version}" TYPE SHA1 UPPER)

# wixl finds its sources by paths relative to the folder it runs in, the
# portable folder. An element's id is its path in the folder, with "_" for
# what an id cannot hold.
file(RELATIVE_PATH LEVERLAB_MSI_ICON "${_folder}" "${CPACK_LEVERLAB_ICON}")
function(_leverlab_msi_id variable prefix path)
    string(MAKE_C_IDENTIFIER "${path}" id)
    set(id "${prefix}_${id}")
    string(LENGTH "${id}" length)
    if(length GREATER 72)
        message(FATAL_ERROR "msi.cmake: the id ${id} of ${path} is longer than 72 characters")
    endif()
    set(${variable} "${id}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE "${_folder}" "${_folder}/*")
list(SORT _files)
set(LEVERLAB_MSI_FILES "")
set(LEVERLAB_MSI_COMPONENT_REFS "")
set(_ids "")
set(_folders "")
foreach(_file IN LISTS _files)
    get_filename_component(_parent "${_file}" DIRECTORY)
    if(_parent STREQUAL "")
        set(_parentId INSTALLDIR)
    else()
        _leverlab_msi_id(_parentId folder "${_parent}")
        # Each folder, its parents first, once.
        set(_path "")
        set(_pathId INSTALLDIR)
        string(REPLACE "/" ";" _parts "${_parent}")
        foreach(_part IN LISTS _parts)
            string(APPEND _path "${_part}")
            _leverlab_msi_id(_id folder "${_path}")
            if(NOT _path IN_LIST _folders)
                list(APPEND _folders "${_path}")
                _leverlab_xml_text(_name "${_part}")
                string(APPEND LEVERLAB_MSI_FILES
                       "    <DirectoryRef Id=\"${_pathId}\"><Directory Id=\"${_id}\" Name=\"${_name}\"/></DirectoryRef>\n")
            endif()
            set(_pathId "${_id}")
            string(APPEND _path "/")
        endforeach()
    endif()
    _leverlab_msi_id(_id file "${_file}")
    if(_id IN_LIST _ids)
        message(FATAL_ERROR "msi.cmake: two files of the folder have the id ${_id}")
    endif()
    list(APPEND _ids "${_id}")
    if(_file STREQUAL "leverlab.exe")
        set(LEVERLAB_MSI_PROGRAM_ID "${_id}")
    endif()
    get_filename_component(_name "${_file}" NAME)
    _leverlab_xml_text(_name "${_name}")
    _leverlab_xml_text(_source "${_file}")
    string(APPEND LEVERLAB_MSI_FILES
           "    <DirectoryRef Id=\"${_parentId}\"><Component Id=\"${_id}\" Guid=\"*\" Win64=\"yes\">"
           "<File Id=\"${_id}\" Name=\"${_name}\" Source=\"${_source}\" KeyPath=\"yes\"/>"
           "</Component></DirectoryRef>\n")
    string(APPEND LEVERLAB_MSI_COMPONENT_REFS "      <ComponentRef Id=\"${_id}\"/>\n")
endforeach()

string(STRIP "${LEVERLAB_MSI_FILES}" LEVERLAB_MSI_FILES)
string(STRIP "${LEVERLAB_MSI_COMPONENT_REFS}" LEVERLAB_MSI_COMPONENT_REFS)
get_filename_component(_output "${_output}" ABSOLUTE)
set(_wxs "${_output}.wxs")
configure_file("${CMAKE_CURRENT_LIST_DIR}/leverlab.wxs.in" "${_wxs}" @ONLY)

# wixl stores the tables' texts in the code page of the language it is told
# (WINDOWS_LANGUAGE), 1251 for Russian, but marks the tables with none; the
# code page is then set on the tables themselves, so that Windows reads the
# names alike whatever its own language.
if(NOT CPACK_LEVERLAB_WIXL OR NOT CPACK_LEVERLAB_MSIBUILD)
    message(FATAL_ERROR "msi.cmake: wixl and msibuild are needed (msitools, wixl)")
endif()
set(ENV{WINDOWS_LANGUAGE} ru)
# wixl says "unimplemented" of every shortcut that is not advertised, and
# makes it all the same, as the Start-menu entry is.
execute_process(COMMAND "${CPACK_LEVERLAB_WIXL}" --arch x64 --output "${_output}" "${_wxs}"
                WORKING_DIRECTORY "${_folder}" RESULT_VARIABLE _status ERROR_VARIABLE _messages)
string(REGEX REPLACE "[^\n]*builder\.vala:[0-9]+: unimplemented\n" "" _messages "${_messages}")
if(_messages)
    message("${_messages}")
endif()
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "msi.cmake: wixl failed (${_status}) on ${_wxs}")
endif()
set(_codepage "${_output}.codepage")
file(MAKE_DIRECTORY "${_codepage}")
file(WRITE "${_codepage}/_ForceCodepage.idt" "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(COMMAND "${CPACK_LEVERLAB_MSIBUILD}" "${_output}" -i _ForceCodepage.idt
                WORKING_DIRECTORY "${_codepage}" RESULT_VARIABLE _status)
file(REMOVE_RECURSE "${_codepage}")
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "msi.cmake: msibuild could not set the code page of ${_output}")
endif()

if(CPACK_TEMPORARY_DIRECTORY)
    set(CPACK_EXTERNAL_BUILT_PACKAGES "${_output}")
endif()
