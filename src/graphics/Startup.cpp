#include "graphics/Startup.h"

#include "graphics/bitmap/DIBmp.h"
#include "graphics/bitmap/TempDIBs.h"
#include "graphics/paint/AggLibrary.h"
#include "graphics/paint/Gamma.h"
#include "graphics/paint/RowKernels.h"

namespace rb {

TModuleList GraphicsModules() {
    static constexpr TModule Modules[] = {
        {InitRowKernels, DoneRowKernels},
        {BindAggLibrary, UnbindAggLibrary},
        {InitDIBmp, DoneDIBmp},
        {CreateTempDIBPool, FreeTempDIBPool},
        {BuildGammaTables},
    };
    return Modules;
}

} // namespace rb
