# Options for everything that is built for Windows.
option(RIFFBLADE_CHECKED "Trap undefined behaviour and check the standard library's preconditions" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_SHARED_MODULE_PREFIX "")

add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
# No fused multiply-add: the graphics engine's arithmetic is exact to the bit.
# No strict aliasing: pixels, shared memory and Windows records are all viewed through several types.
add_compile_options(-O2 -ffp-contract=off -fno-strict-aliasing -msse2 -mfpmath=sse)
add_link_options(-static)

if(RIFFBLADE_CHECKED)
    # Foreign objects have no C++ type information, and pinned records are packed on purpose.
    add_compile_options(-O1 -fsanitize=undefined -fno-sanitize=vptr,alignment -fsanitize-undefined-trap-on-error)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# GCC 12 sees overruns that are not there in inlined standard containers.
set(WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers
    -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(PRECOMPILED_HEADERS <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <windows.h>)
