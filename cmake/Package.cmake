# The target `package` makes build/Riffblade-<version>.zip: the staged installation, and the licences of what is linked
# into it. Those of the fonts are staged beside them.
set(root Riffblade-${PROJECT_VERSION})
set(folder ${CMAKE_BINARY_DIR}/package/${root})

foreach(debian_package gcc-mingw-w64-base libagg-dev libstb-dev libz-mingw-w64-dev mingw-w64-common)
    list(APPEND copy_licences COMMAND ${CMAKE_COMMAND} -E copy
        /usr/share/doc/${debian_package}/copyright ${folder}/Licences/${debian_package}.txt)
endforeach()

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
add_custom_target(package DEPENDS stage WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${STAGE} ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md ${folder}
    ${copy_licences}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${root}.zip --format=zip ${root})
