# The staged installation: the product with everything that it expects to find round it.
set(STAGE ${CMAKE_BINARY_DIR}/stage CACHE PATH "Root of the staged installation")
set(STAGE_PLUGIN "${STAGE}/Plugins/Tessa/Generators/Riffblade")
set(STAGE_SHARED "${STAGE}/Shared")
set(STAGE_TOOLS "${STAGE}/System/Tools")

# Builds the whole of it.
add_custom_target(stage ALL)

# stage_target(<target> <folder> <file name without extension>)
function(stage_target target folder name)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME "${name}" RUNTIME_OUTPUT_DIRECTORY "${folder}" LIBRARY_OUTPUT_DIRECTORY "${folder}")
    add_dependencies(stage ${target})
endfunction()

# add_32bit_bridge(<target>): builds this same tree with the 32-bit toolchain, into the same stage.
function(add_32bit_bridge target)
    include(ExternalProject)
    ExternalProject_Add(${target}
        SOURCE_DIR ${PROJECT_SOURCE_DIR} BINARY_DIR ${CMAKE_BINARY_DIR}/32bit
        CMAKE_ARGS --toolchain ${PROJECT_SOURCE_DIR}/cmake/MinGW32.cmake -DSTAGE=${STAGE}
        BUILD_ALWAYS ON INSTALL_COMMAND "")
    add_dependencies(stage ${target})
endfunction()
