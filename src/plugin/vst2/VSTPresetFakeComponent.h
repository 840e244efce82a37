#pragma once

#include "plugin/vst2/VstEffect.h"
#include "plugin/vst3/Vst3Audio.h"

namespace rb {

/// Passes a VST 2 plugin off as a VST 3 component, just enough for it to take a .vstpreset file: the component's state
/// is the plugin's bank chunk. It is never handed to a plugin, and its creator owns it: references are not counted.
class TVSTPresetFakeComponent final : public IComponent {
public:
    TVSTPresetFakeComponent(const TVstEffect& effect, const TUID& classID) : FEffect(effect), FClassID(classID) {}

    tresult queryInterface(const TUID& interfaceID, void** object) override;
    std::uint32_t addRef() override { return 1; }
    std::uint32_t release() override { return 1; }
    tresult Initialize(FUnknown*) override { return kResultOk; }
    tresult Terminate() override { return kResultOk; }
    tresult GetControllerClassId(TUID& classID) override;
    tresult SetIoMode(std::int32_t) override { return kResultOk; }
    std::int32_t GetBusCount(std::int32_t, std::int32_t) override { return 0; }
    tresult GetBusInfo(std::int32_t, std::int32_t, std::int32_t, BusInfo*) override { return kNotImplemented; }
    tresult GetRoutingInfo(RoutingInfo*, RoutingInfo*) override { return kNotImplemented; }
    tresult ActivateBus(std::int32_t, std::int32_t, std::int32_t, TBool) override { return kResultOk; }
    tresult SetActive(TBool) override { return kResultOk; }
    /// Takes the rest of the stream, all of it or nothing.
    tresult SetState(IBStream* state) override;
    tresult GetState(IBStream* state) override;

private:
    const TVstEffect& FEffect;
    TUID FClassID;
};

} // namespace rb
