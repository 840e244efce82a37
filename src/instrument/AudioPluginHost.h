#pragma once

#include "instrument/EngineSlot.h"
#include "instrument/NimbicPlug.h"

namespace rb {

/// The instrument as the engine's host: it hands texts and lock requests on to the workstation, and leaves the rest
/// to the neutral answers.
class TAudioPluginHost final : public TAudioPluginHostIf {
public:
    TAudioPluginHost(TNimbicTessaPlug& plugin, TEngineSlot& engine) : FPlugin(plugin), FEngine(engine) {}

    void ShowHint(std::wstring_view text, bool asStatus) override;
    std::int32_t ConvertTime(TTimeConversion, std::int32_t value) override { return value; }
    void LogMessage(std::wstring_view text, bool verbose, int step, bool show) override;
    void LockPlugin(bool enter) override;
    void InfoChanged(int flags, bool reread, std::int32_t detail) override;
    int ShowMessageBox(std::wstring_view text, int flags) override;

private:
    TNimbicTessaPlug& FPlugin;
    TEngineSlot& FEngine;
};

} // namespace rb
