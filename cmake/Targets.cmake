# The kinds of target in this project. Unless it is given SOURCES, a target is made of every .cpp file in and below
# the folder that declares it.

# add_subdirectories(<folder>): adds each folder in it that has a CMakeLists.txt.
function(add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH subfolder)
        add_subdirectory(${subfolder})
    endforeach()
endfunction()

# add_sources(<target> [<file or pattern>...]): adds our own code, held to our warnings.
function(add_sources target)
    if(ARGN)
        file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE ${WARNINGS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# add_binary(<target> PROGRAM|DLL [SOURCES ...] [LIBRARIES ...] [NEEDS <targets that it uses when it runs>...])
# A program starts in wmain. A DLL exports only what is marked __declspec(dllexport).
function(add_binary target kind)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES;NEEDS" ${ARGN})
    if(kind STREQUAL "DLL")
        add_library(${target} MODULE)
        target_link_options(${target} PRIVATE -Wl,--exclude-all-symbols)
    else()
        add_executable(${target})
        target_link_options(${target} PRIVATE -municode)
    endif()
    add_sources(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    if(arg_NEEDS)
        add_dependencies(${target} ${arg_NEEDS})
    endif()
endfunction()

# add_standin(<target> PROGRAM|DLL <stage folder> <file name> [as add_binary]); the folders are in Staging.cmake.
function(add_standin target kind folder name)
    add_binary(${target} ${kind} ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/standins)
    target_precompile_headers(${target} REUSE_FROM runtime)
    stage_target(${target} "${folder}" "${name}")
endfunction()

# add_fixture(<target> PROGRAM|DLL [as add_binary]): FixturePath(L"<target>.dll") finds it.
set(FIXTURES ${CMAKE_BINARY_DIR}/fixtures)
function(add_fixture target kind)
    add_binary(${target} ${kind} ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${FIXTURES} LIBRARY_OUTPUT_DIRECTORY ${FIXTURES})
endfunction()

# A program in build/bin that starts the runtime and then its LAYERS, in the order given, before it does its work.
function(add_layered_program target)
    cmake_parse_arguments(arg "" "" "LAYERS;SOURCES;LIBRARIES;NEEDS" ${ARGN})
    add_binary(${target} PROGRAM SOURCES ${arg_SOURCES} NEEDS ${arg_NEEDS}
        LIBRARIES ${arg_LIBRARIES} ${arg_LAYERS} runtime)
    # Without its font service the graphics layer stops at a message box.
    if("graphics" IN_LIST arg_LAYERS)
        add_dependencies(${target} glyphvault)
    endif()
    foreach(layer runtime ${arg_LAYERS})
        get_target_property(modules ${layer} MODULES)
        string(APPEND declarations "TModuleList ${modules}();\n")
        string(APPEND rows "${modules}, ")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/ProgramLayers.cpp.in ${target}_layers.cpp)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.cpp)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

function(add_to_group group target)
    if(NOT TARGET ${group})
        add_custom_target(${group})
    endif()
    add_dependencies(${group} ${target})
endfunction()

# add_test_program(<target> LABEL <label> [DESKTOP] [ALONE] [LAYERS ...] [as add_binary])
# Each test runs in a process of its own, beside others. DESKTOP tests show windows or use the mouse, the keyboard or
# the clipboard, and so take turns. ALONE tests get the whole machine. Several programs may share a label.
function(add_test_program target)
    cmake_parse_arguments(arg "DESKTOP;ALONE" "LABEL" "" ${ARGN})
    add_layered_program(${target} ${arg_UNPARSED_ARGUMENTS} LIBRARIES test_support)
    target_precompile_headers(${target} REUSE_FROM test_support)
    add_to_group(tests-${arg_LABEL} ${target})
    set(timeout 180)
    if(arg_ALONE)
        set(turns RUN_SERIAL ON)
        set(timeout 900)
    elseif(arg_DESKTOP)
        set(turns RESOURCE_LOCK desktop)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${timeout} ${turns})
endfunction()

# add_benchmark(<name> LABEL <label> [LAYERS ...] [as add_binary]): see benchmarks/support/Benchmark.h.
function(add_benchmark name)
    cmake_parse_arguments(arg "" "LABEL" "" ${ARGN})
    set(target bench-${arg_LABEL}-${name})
    add_layered_program(${target} ${arg_UNPARSED_ARGUMENTS} LIBRARIES benchmark_support)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_to_group(benchmarks-${arg_LABEL} ${target})
    add_to_group(benchmarks ${target})
endfunction()
