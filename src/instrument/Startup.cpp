#include "instrument/Startup.h"

#include "instrument/PlugHelper.h"
#include "instrument/SynthRes.h"

namespace rb {

TModuleList InstrumentModules() {
    static constexpr TModule Modules[] = {
        {InitPlugHelper, DonePlugHelper},
        {nullptr, DoneSynthResModule},
    };
    return Modules;
}

} // namespace rb
