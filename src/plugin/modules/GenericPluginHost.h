/*
 * Implements the host interface that a module calls by slot, on top of the plugin object and that
 * plugin's own host. It keeps no state of a running session, only two references and a set of
 * flags fixed at construction. The slot order comes from IAudioPluginHost, not from the order of
 * the overrides here. The interface has a protected, non-virtual destructor, so a module cannot
 * delete the object through its pointer.
 */
#pragma once

#include "plugin/modules/ModuleAbi.h"

namespace rb {

// A forward declaration is enough, since the header only holds a reference; the source file
// includes the full type.
class TBaseAudioPlugin;

/// What a format module calls, from any of its threads, to reach the host of its plugin. An exception of the host's
/// never travels into the module: it is logged, and the module gets 0.
class TGenericPluginHost final : public IAudioPluginHost {
public:
    // Reads the plugin's Host and queries it at once, so the plugin must already have its host by
    // then.
    explicit TGenericPluginHost(TBaseAudioPlugin& plugin);

    std::int32_t GetFlags() override { return FFlags; }
    std::int16_t GetVersion() override { return ModuleInterfaceVersion; }
    void PluginReady() override;
    void ParamAutomated(std::int32_t index, float value) override;
    void EditorResized(TModuleBool redraw) override;
    void LatencyChanged() override;
    void InfoChanged(std::int32_t flags, TModuleBool reread, std::int32_t detail) override;
    void Op26(std::int32_t value) override;
    void Op29(std::int32_t value) override;
    void Op22(std::int32_t value) override;
    void Op23(std::int32_t value) override;
    void ShowHint(const char* text, TModuleBool asStatus) override;
    std::int32_t ShowMessageBox(const char* text, std::int32_t flags) override;
    void LogMessage(const char* text, TModuleBool verbose, std::int32_t step, TModuleBool show) override;
    void Op9(std::int32_t value) override;
    void IdleRequested() override;
    TModuleBool RequestEditorSize(std::int32_t width, std::int32_t height) override;
    TModuleBool CanAutomateParam(std::int32_t index) override;
    TModuleBool IsPinConnected(std::int32_t index, TModuleBool isInput, std::int32_t detail) override;
    std::int32_t Op21(std::int32_t index, TModuleBool flag, std::int32_t detail) override;
    void GetTransportInfo(std::int32_t request, TTransportInfo* info) override;
    std::int32_t ConvertTime(TModuleBool ticksToSamples, std::int32_t value) override;
    void MidiOut(std::uint32_t message, TModuleBool raw, std::int32_t detail) override;
    void SysExOut(std::int32_t port, const void* data, std::int32_t length) override;
    std::int32_t NoteOnOut(std::int32_t bus, std::int32_t noteID, float initialPitch, float pitch,
                           std::uint8_t velocity, std::uint8_t channel, std::int32_t length, TModuleBool flags,
                           std::int32_t sampleOffset) override;
    void NoteOffOut(std::int32_t bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                    TModuleBool flags, std::int32_t sampleOffset) override;
    void NoteValueOut(std::int32_t bus, std::int32_t noteID, std::int32_t kind, float value,
                      std::int32_t sampleOffset) override;
    // Does nothing, but must be overridden because it is pure virtual in the interface, where it
    // holds its place among the slots.
    void Unused27() override {}

private:
    // Neither reference is owned: plugin and host must both outlive this object and the module's
    // last call to it.
    TBaseAudioPlugin& FPlugin;
    TAudioPluginHostIf& FHost;
    // Either HostCanResizeEditor or 0. It must stay declared after FHost, from which its
    // initializer reads.
    const std::int32_t FFlags;
};

} // namespace rb
