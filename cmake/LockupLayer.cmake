# lockup_layer(<target> DEPS <targets...> [PACKAGES <imported targets...>])
# One static library per layer folder, made of every source file below the folder. A layer that holds no
# source yet is an interface target, so the layers above can already link it.
function(lockup_layer target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE lockup_options ${ARG_DEPS})
        return()
    endif()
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

# lockup_test_folders(<prefix> DEPS <targets...> [EXCLUDE <folders...>]): one GoogleTest executable
# <prefix>_<folder>_tests per subfolder, so that each area of a layer builds and runs on its own.
# A new subfolder needs a fresh CMake configure.
function(lockup_test_folders prefix)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(entry ${entries})
        get_filename_component(folder ${entry} NAME)
        if(NOT IS_DIRECTORY ${entry} OR folder IN_LIST ARG_EXCLUDE)
            continue()
        endif()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${entry}/*.cpp)
        if(NOT sources)
            continue()
        endif()
        set(target ${prefix}_${folder}_tests)
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${ARG_DEPS} lockup_test_support GTest::gtest_main GTest::gmock)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    endforeach()
endfunction()
