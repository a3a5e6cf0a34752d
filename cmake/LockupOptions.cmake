# Compile options shared by every target of the project.
add_library(lockup_options INTERFACE)
target_compile_options(lockup_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12's optimiser reports a string literal added to a std::string as an overlapping memcpy (GCC bug 105651,
# mended in GCC 13): in an optimised build every "text" + std::string(...) may warn, though nothing overlaps.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(lockup_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
target_include_directories(lockup_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(lockup_options INTERFACE
    LOCKUP_VERSION="${PROJECT_VERSION}"
    LOCKUP_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
    LOCKUP_IS_DEBUG_BUILD=$<BOOL:${LOCKUP_DEBUG_BUILD}>
    LOCKUP_GLES_BY_DEFAULT=$<BOOL:${LOCKUP_GLES}>)
# A library nothing calls is not loaded at start-up.
target_link_options(lockup_options INTERFACE LINKER:--as-needed)

if(LOCKUP_SANITIZE)
    target_compile_options(lockup_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
    target_link_options(lockup_options INTERFACE -fsanitize=address,undefined)
endif()
