#include "foundation/Startup.h"

#include "foundation/DllHooks.h"
#include "foundation/NewerApis.h"
#include "foundation/Primitives.h"
#include "foundation/Processor.h"
#include "foundation/SharedLibrary.h"
#include "foundation/ThreadStatus.h"
#include "foundation/UiFonts.h"

namespace rb {

TModuleList FoundationModules() {
    static constexpr TModule Modules[] = {
        {InitProcessor, nullptr},
        {InitThreadStatus, DoneThreadStatus},
        {InitLibraryFolders, DoneLibraryFolders},
        // Those who cannot do without the library ask RequiredPrimitivesBound.
        {[] { LoadIppLibrary(); }, UnloadIppLibrary},
        {BindNewerApis, UnbindNewerApis},
        {InitUiFonts, nullptr},
        {nullptr, DoneDllHooks},
    };
    return Modules;
}

} // namespace rb
