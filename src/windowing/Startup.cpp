#include "windowing/Startup.h"

#include "windowing/drawing/Picture.h"

namespace rb {

TModuleList WindowingModules() {
    static constexpr TModule Modules[] = {
        {InitPictureFormats, DonePictureFormats},
    };
    return Modules;
}

} // namespace rb
