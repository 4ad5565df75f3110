# What Windows shows of the program: in the file's properties (the version
# resource), in the Start menu and in "Programs and Features". The version is
# the project's, the copyright holder the one LICENSE names.
set(LEVERLAB_WINDOWS_NAME "Равновесие рычага")
set(LEVERLAB_WINDOWS_DESCRIPTION "Равновесие рычага: виртуальная лабораторная работа по физике")
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" LEVERLAB_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" LEVERLAB_COPYRIGHT_HOLDER "${LEVERLAB_COPYRIGHT}")
if(NOT LEVERLAB_COPYRIGHT OR LEVERLAB_COPYRIGHT_HOLDER STREQUAL LEVERLAB_COPYRIGHT)
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) <year> <holder>\"")
endif()
