# lockup_layer(<target> DEPS <targets...> [PACKAGES <imported targets...>])
# One static library per layer folder, made of every source file below the folder.
function(lockup_layer target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC lockup_options ${ARG_DEPS})
endfunction()

# lockup_test(<target> DEPS <targets...>): a GoogleTest executable of every test source below the folder.
function(lockup_test target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} lockup_test_support GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
