# leverlab_add_gtest(<name> SOURCES <files...> LIBRARIES <targets...>)
# One GoogleTest program, registered with CTest: case by case natively, as one
# test through the emulator (wine) when cross-compiled, where starting the
# program for every case would cost more than the cases.
include_guard(GLOBAL)
include(GoogleTest)

function(leverlab_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endfunction()
