/*
 * Lists the graphics subsystem's set-up routines, most paired with the routine that undoes them.
 */
#include "graphics/Startup.h"

#include "graphics/DisplaySetup.h"
#include "graphics/bitmap/DIBmp.h"
#include "graphics/bitmap/TempDIBs.h"
#include "graphics/paint/AggLibrary.h"
#include "graphics/paint/Gamma.h"
#include "graphics/paint/RowKernels.h"
#include "graphics/text/FontPresets.h"
#include "graphics/text/InstalledFonts.h"

namespace rb {

TModuleList GraphicsModules() {
    // Static, so a list that merely refers to the table outlives the call. InitDispMetrics follows
    // the font entries because the cursors need fonts.
    static constexpr TModule Modules[] = {
        {InitRowKernels, DoneRowKernels},
        {BindAggLibrary, UnbindAggLibrary},
        {InitDIBmp, DoneDIBmp},
        {CreateTempDIBPool, FreeTempDIBPool},
        {BuildGammaTables},
        {LoadInstalledFonts, FreeInstalledFonts},
        {SubscribeQuickFonts, DoneQuickFonts},
        {InitDispMetrics, FreeDispMetrics},
    };
    return Modules;
}

} // namespace rb
