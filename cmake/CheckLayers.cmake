# Fails when a file of src/ includes a layer above its own, or anything of the project outside src/.
# Usage: cmake -DSOURCE=<the src folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(layers runtime foundation windowing graphics gui plugin catalogue instrument)

foreach(layer IN LISTS layers)
    list(APPEND reachable ${layer})
    file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        set(allowed ${reachable})
        # Hosting has to work without a toolkit, as it does in the 32-bit bridge program.
        if(layer STREQUAL "plugin" AND NOT file MATCHES "^plugin/editors/")
            list(REMOVE_ITEM allowed windowing graphics gui)
        endif()
        list(JOIN allowed "|" pattern)
        file(STRINGS ${SOURCE}/${file} includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "^#include \"(${pattern})/[^.]*\\.[a-z]+\"")
        foreach(include IN LISTS includes)
            message(SEND_ERROR "${file} may include only ${pattern}, but has: ${include}")
        endforeach()
    endforeach()
endforeach()
