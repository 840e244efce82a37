#pragma once

#include <span>
#include <vector>

namespace rb {

/// One step of start-up, and what undoes it. Either may be null.
struct TModule {
    void (*Init)() = nullptr;
    void (*Done)() = nullptr;
};

/// The modules of one layer, in the order in which they start. Each layer offers its own in its Startup.h.
using TModuleList = std::span<const TModule>;
using TLayer = TModuleList (*)();

/// Starts the modules of some layers in order, and stops them in reverse when it is destroyed. Every program and
/// library has exactly one. When a module raises, those before it are stopped again and the exception passes on.
class TStartup {
public:
    explicit TStartup(std::span<const TLayer> layers);
    TStartup(const TStartup&) = delete;
    TStartup& operator=(const TStartup&) = delete;
    ~TStartup() { Stop(); }

private:
    void Stop() noexcept;

    std::vector<TModule> FStarted;
};

TModuleList RuntimeModules();

} // namespace rb
