/*
 * Carries the calls of a module over to the host interface of its plugin, turning UTF-8 into wide
 * text and module booleans into real ones on the way. Nearly all go straight to FHost; an
 * automated parameter goes to the plugin object instead, and a resized editor is brought up to
 * date before the host hears of it. Each forwarded call runs inside Serve, which keeps exceptions
 * on this side.
 */
#include "plugin/modules/GenericPluginHost.h"

#include "plugin/model/AudioPlugin.h"
#include "runtime/Logging.h"
#include "runtime/Text.h"

namespace rb {

namespace {

// Runs the action and hands back its result. After an exception it returns a value-initialized
// result of the same type, so a number becomes 0 and a bool false, which the module reads as a
// refusal; for an action without a result the expression is simply void(). Conversions of
// arguments belong inside the action, because whatever throws outside it is not caught here.
template <typename Action>
auto Serve(Action action) noexcept {
    try {
        return action();
    } catch (...) {
        LogException(L"TGenericPluginHost");
        return decltype(action())();
    }
}

// Null counts as empty text. Callers use it within Serve, since decoding and allocating can throw.
std::wstring TextOf(const char* text) {
    return text ? FromUtf8(text) : std::wstring();
}

} // namespace

// FFlags is computed from FHost, which works because the header declares FHost first. The host is
// asked once, so a later change of its answer does not reach the module.
TGenericPluginHost::TGenericPluginHost(TBaseAudioPlugin& plugin)
    : FPlugin(plugin), FHost(plugin.Host), FFlags(FHost.CanResizeEditor() ? HostCanResizeEditor : 0) {}

void TGenericPluginHost::PluginReady() {
    Serve([&] { FHost.PluginReady(); });
}

void TGenericPluginHost::ParamAutomated(std::int32_t index, float value) {
    Serve([&] { FPlugin.ParamAutomated(index, value); });
}

void TGenericPluginHost::EditorResized(TModuleBool redraw) {
    Serve([&] {
        // The editor reads its new bounds from the module first, so that they are current when the
        // host reacts. A plugin without an open editor object still has the host told.
        if (TBaseAudioPluginEditor* editor = FPlugin.GetEditor(0))
            editor->UpdateSize();
        FHost.EditorResized(IsTrue(redraw));
    });
}

void TGenericPluginHost::LatencyChanged() {
    Serve([&] { FHost.LatencyChanged(); });
}

void TGenericPluginHost::InfoChanged(std::int32_t flags, TModuleBool reread, std::int32_t detail) {
    Serve([&] {
        // One call can carry both kinds of news. Flags of 0x41 give InfoChanged with 0x01 and then
        // IOChanged, while 0x40 alone gives only IOChanged; higher bits are dropped.
        if (flags & ModuleInfoBits)
            FHost.InfoChanged(flags & ModuleInfoBits, IsTrue(reread), detail);
        if (flags & ModuleBusesChanged)
            FHost.IOChanged();
    });
}

void TGenericPluginHost::Op26(std::int32_t value) {
    Serve([&] { FHost.Op26(value); });
}

void TGenericPluginHost::Op29(std::int32_t value) {
    Serve([&] { FHost.Op29(value); });
}

void TGenericPluginHost::Op22(std::int32_t value) {
    Serve([&] { FHost.Op22(value); });
}

void TGenericPluginHost::Op23(std::int32_t value) {
    Serve([&] { FHost.Op23(value); });
}

void TGenericPluginHost::ShowHint(const char* text, TModuleBool asStatus) {
    Serve([&] { FHost.ShowHint(TextOf(text), IsTrue(asStatus)); });
}

std::int32_t TGenericPluginHost::ShowMessageBox(const char* text, std::int32_t flags) {
    return Serve([&] { return FHost.ShowMessageBox(TextOf(text), flags); });
}

void TGenericPluginHost::LogMessage(const char* text, TModuleBool verbose, std::int32_t step, TModuleBool show) {
    Serve([&] { FHost.LogMessage(TextOf(text), IsTrue(verbose), step, IsTrue(show)); });
}

void TGenericPluginHost::Op9(std::int32_t value) {
    Serve([&] { FHost.Op9(value); });
}

void TGenericPluginHost::IdleRequested() {
    Serve([&] { FHost.IdleRequested(); });
}

TModuleBool TGenericPluginHost::RequestEditorSize(std::int32_t width, std::int32_t height) {
    return Serve([&] { return FHost.RequestEditorSize(width, height); });
}

TModuleBool TGenericPluginHost::CanAutomateParam(std::int32_t index) {
    return Serve([&] { return FHost.CanAutomateParam(index); });
}

TModuleBool TGenericPluginHost::IsPinConnected(std::int32_t index, TModuleBool isInput, std::int32_t detail) {
    return Serve([&] { return FHost.IsPinConnected(index, IsTrue(isInput), detail); });
}

std::int32_t TGenericPluginHost::Op21(std::int32_t index, TModuleBool flag, std::int32_t detail) {
    return Serve([&] { return FHost.Op21(index, IsTrue(flag), detail); });
}

void TGenericPluginHost::GetTransportInfo(std::int32_t request, TTransportInfo* info) {
    // With a null record there is nowhere to put an answer, so the host is not asked.
    if (info)
        Serve([&] { FHost.GetTransportInfo(request, *info); });
}

std::int32_t TGenericPluginHost::ConvertTime(TModuleBool ticksToSamples, std::int32_t value) {
    // Exactly 1 selects ticks to samples; 0, but also 2 or 255, selects the opposite direction.
    const auto direction = IsTrue(ticksToSamples) ? TTimeConversion::TicksToSamples : TTimeConversion::SamplesToTicks;
    return Serve([&] { return FHost.ConvertTime(direction, value); });
}

void TGenericPluginHost::MidiOut(std::uint32_t message, TModuleBool raw, std::int32_t detail) {
    Serve([&] { FHost.MidiOut(message, IsTrue(raw), detail); });
}

void TGenericPluginHost::SysExOut(std::int32_t port, const void* data, std::int32_t length) {
    // Null data or a negative length is dropped silently, whereas a length of 0 is passed on. The
    // port keeps its low eight bits, so 257 arrives as 1.
    if (data && length >= 0)
        Serve([&] { FHost.SysExOut(static_cast<std::uint8_t>(port), length, data); });
}

std::int32_t TGenericPluginHost::NoteOnOut(std::int32_t bus, std::int32_t noteID, float initialPitch, float pitch,
                                           std::uint8_t velocity, std::uint8_t channel, std::int32_t length,
                                           TModuleBool flags, std::int32_t sampleOffset) {
    return Serve([&] {
        // The flags are masked rather than tested with IsTrue: a value of 3 has bit 0 set and
        // counts as live, though IsTrue would deny it. The closing 0 fills an argument that the
        // module's call does not have.
        return FHost.NoteOnOut(bus, noteID, initialPitch, pitch, velocity, channel, length, flags & NoteIsLive,
                               sampleOffset, 0);
    });
}

void TGenericPluginHost::NoteOffOut(std::int32_t bus, std::int32_t noteID, float pitch, std::uint8_t velocity,
                                    std::uint8_t channel, TModuleBool flags, std::int32_t sampleOffset) {
    Serve([&] { FHost.NoteOffOut(bus, noteID, pitch, velocity, channel, flags & NoteIsLive, sampleOffset); });
}

void TGenericPluginHost::NoteValueOut(std::int32_t bus, std::int32_t noteID, std::int32_t kind, float value,
                                      std::int32_t sampleOffset) {
    Serve([&] { FHost.NoteValueOut(bus, noteID, kind, value, sampleOffset); });
}

} // namespace rb
