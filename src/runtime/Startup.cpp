#include "runtime/Startup.h"

#include "runtime/Logging.h"
#include "runtime/MainThread.h"

namespace rb {

TStartup::TStartup(std::span<const TLayer> layers) {
    try {
        for (const TLayer layer : layers) {
            for (const TModule& module : layer()) {
                if (module.Init)
                    module.Init();
                FStarted.push_back(module);
            }
        }
    } catch (...) {
        Stop();
        throw;
    }
}

void TStartup::Stop() noexcept {
    for (; !FStarted.empty(); FStarted.pop_back()) {
        try {
            if (const auto done = FStarted.back().Done)
                done();
        } catch (...) {
            LogException(L"shut-down");
        }
    }
}

TModuleList RuntimeModules() {
    static constexpr TModule Modules[] = {
        {InitMainThread, DoneMainThread},
    };
    return Modules;
}

} // namespace rb
