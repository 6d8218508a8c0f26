# The standard headers most source files include. Each library parses them once, as a
# precompiled header, instead of once per file (a fifth to a half of a typical file's compile time).
set(BRV_COMMON_HEADERS <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <vector>)

# brv_precompile_common_headers(<target> [<more headers>...])
function(brv_precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE ${BRV_COMMON_HEADERS} ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # With a precompiled header GCC 12 reports its own string concatenation inside the
        # standard library as out of bounds, overflowing or over-reading (known false positives
        # that system headers hide otherwise); the sanitizer build checks bounds at run time.
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                               -Wno-stringop-overread)
    endif()
endfunction()

# brv_layer(<name> [DEPS <targets>...] [HEADERS <headers to precompile besides the common ones>...]
#           [SOURCES <patterns>...] [EXCLUDE <patterns>...])
# Creates the library brv_<name> from every .cpp file in the calling folder (recursively), or from
# the files matching SOURCES, less those matching EXCLUDE (patterns relative to the folder).
# A layer without sources yet is an INTERFACE library, so later layers can already depend on it.
function(brv_layer name)
    cmake_parse_arguments(L "" "" "DEPS;HEADERS;SOURCES;EXCLUDE" ${ARGN})
    if(L_SOURCES)
        list(TRANSFORM L_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        file(GLOB sources CONFIGURE_DEPENDS ${L_SOURCES})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(L_EXCLUDE)
        list(TRANSFORM L_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        file(GLOB excluded CONFIGURE_DEPENDS ${L_EXCLUDE})
        list(REMOVE_ITEM sources ${excluded})
    endif()
    set(target brv_${name})
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${L_DEPS})
        list(LENGTH sources count)
        if(count GREATER 3)  # a header parsed once pays only where several files share it
            brv_precompile_common_headers(${target} ${L_HEADERS})
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${L_DEPS})
    endif()
endfunction()
