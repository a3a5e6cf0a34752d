# The layers, from the bottom up. A layer links only layers below it; scripts/check-layers.sh holds the
# includes to the same order.
set(LOCKUP_LAYERS engine platform sdk crosspromo boot game content app)

# lockup_layer(<layer> [PUBLIC <targets...>] [PRIVATE <targets...>] [EXCLUDE <folders...>])
# The static library lockup_<layer> of every source file below the folder, but those below the EXCLUDE
# folders (which build targets of their own). PUBLIC names what the layer's headers include, PRIVATE what
# only its sources use. A layer that holds no source yet is an interface
# target, so the layers above can already link it.
function(lockup_layer layer)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
    list(FIND LOCKUP_LAYERS ${layer} own_rank)
    if(own_rank EQUAL -1)
        message(FATAL_ERROR "lockup_layer: '${layer}' is not one of the layers: ${LOCKUP_LAYERS}")
    endif()
    foreach(dependency IN LISTS ARG_PUBLIC ARG_PRIVATE)
        if(dependency MATCHES "^lockup_(.+)$" AND CMAKE_MATCH_1 IN_LIST LOCKUP_LAYERS)
            list(FIND LOCKUP_LAYERS ${CMAKE_MATCH_1} dependency_rank)
            if(NOT dependency_rank LESS own_rank)
                message(FATAL_ERROR "lockup_layer: ${layer} may not link ${dependency}, which is not below it")
            endif()
        endif()
    endforeach()

    set(target lockup_${layer})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(folder IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    if(NOT sources)
        if(ARG_PRIVATE)
            message(FATAL_ERROR "lockup_layer: ${layer} holds no source, so it has nothing to link privately")
        endif()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE lockup_options ${ARG_PUBLIC})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC lockup_options ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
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
