// Loads the first file named, and saves it under each of the other names.

#include "graphics/bitmap/DIB.h"
#include "runtime/Startup.h"

namespace rb {
std::span<const TLayer> ProgramLayers();
}

int wmain(int argc, wchar_t** argv) {
    const rb::TStartup startup(rb::ProgramLayers());
    rb::TDIB dib;
    dib.LoadFromFile(argv[1]);
    for (int i = 2; i < argc; ++i)
        dib.SaveToFile(argv[i]);
    return 0;
}
