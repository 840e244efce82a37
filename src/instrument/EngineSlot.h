#pragma once

#include "plugin/bridge/BridgedPlugin.h"

#include <atomic>

namespace rb {

/// Holds the engine, which can be lost at any moment while any of the host's threads is calling it.
/// The host's lock keeps only Render out, so every call counts itself in here, and a lost engine is freed once the
/// count is zero. Counting never waits, which a lock could not promise the audio thread.
class TEngineSlot {
public:
    /// The engine for the length of a scope; false when there is none.
    class [[nodiscard]] TUse {
    public:
        explicit TUse(TEngineSlot& slot) : FSlot(slot) {
            ++FSlot.FUsers;
            FEngine = FSlot.FOffered;
        }
        TUse(const TUse&) = delete;
        TUse& operator=(const TUse&) = delete;
        ~TUse() { --FSlot.FUsers; }

        explicit operator bool() const { return FEngine != nullptr; }
        TBridgedPlugin* operator->() const { return FEngine; }

    private:
        TEngineSlot& FSlot;
        TBridgedPlugin* FEngine = nullptr;
    };

    TUse Use() { return TUse(*this); }
    bool Loaded() const { return FOffered != nullptr; }

    // The rest is for the window thread.

    void Set(std::unique_ptr<TBridgedPlugin> engine) {
        FOwned = std::move(engine);
        FOffered = FOwned.get();
    }

    /// Stops offering the engine, and answers whether the last use has ended.
    bool Withdraw() {
        FOffered = nullptr;
        return FUsers == 0;
    }

    void Free() {
        Withdraw();
        FOwned.reset();
    }

private:
    std::unique_ptr<TBridgedPlugin> FOwned;
    std::atomic<TBridgedPlugin*> FOffered = nullptr;
    std::atomic<int> FUsers = 0;
};

} // namespace rb
