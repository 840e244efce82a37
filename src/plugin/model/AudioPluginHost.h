#pragma once

#include "plugin/model/PluginRecords.h"

#include <cstdint>
#include <string_view>

namespace rb {

class TDispMetrics;
class TMenuItemList;

// What TAudioPluginHostIf::InfoChanged reports.
constexpr int InfoPrograms = 0x1;
constexpr int InfoParams = 0x2;
constexpr int InfoKeyNames = 0x4;

// How a log line changes the indentation of those after it.
constexpr int LogOpens = 1;
constexpr int LogPlain = 0;
constexpr int LogCloses = -1;

/// The flags of ShowMessageBox for a warning with an OK button.
constexpr int MessageBoxWarning = 48;

enum class TTimeConversion : std::int32_t { SamplesToTicks, TicksToSamples };

struct TParamMenuEntry {
    static constexpr std::int32_t Disabled = 0x1;
    static constexpr std::int32_t Checked = 0x2;

    const char* Caption = nullptr; ///< UTF-8; the host's.
    std::int32_t Flags = 0;
};

/// What a plugin needs to know of the display metrics.
struct TDisplayScale {
    int PPI = 96;
    int TruePPI = 96;
    float Scale = 1;
};

/// The back ends run in programs that have no graphics engine, so they reach the display metrics only through this
/// link, which a program with graphics sets at start-up.
struct TDisplayMetricsLink {
    const TDispMetrics* Shared = nullptr;
    TDisplayScale (*ScaleOf)(const TDispMetrics& metrics) = nullptr;
};
extern TDisplayMetricsLink DisplayMetricsLink;

/// What a hosted plugin asks of its owner. Every operation has a neutral answer, so an owner overrides only those it
/// cares about. Plugins call from any thread, the audio thread included.
/// The numbered operations mean something only between a format module or the bridge program and a host.
/// So does a `detail`, which every other back end gives as 0.
class TAudioPluginHostIf {
public:
    virtual ~TAudioPluginHostIf() = default;

    virtual void ParamAutomated(int /*index*/, float /*value*/) {}
    virtual void EditorResized(bool /*redraw*/) {}
    virtual void ShowHint(std::wstring_view /*text*/, bool /*asStatus*/) {}
    /// `request` is made of the Transport… bits.
    virtual void GetTransportInfo(std::int32_t /*request*/, TTransportInfo& info) { info = {}; }
    /// `raw` is false for a message that was made from a note event.
    virtual void MidiOut(std::uint32_t /*message*/, bool /*raw*/, std::int32_t /*detail*/) {}
    virtual void SysExOut(int /*port*/, int /*length*/, const void* /*data*/) {}
    virtual std::int32_t NoteOnOut(int /*bus*/, std::int32_t /*noteID*/, float /*initialPitch*/, float /*pitch*/,
                                   std::uint8_t /*velocity*/, std::uint8_t /*channel*/, int /*length*/,
                                   std::int32_t /*flags*/, int /*sampleOffset*/, std::int32_t /*detail*/) {
        return 0;
    }
    virtual void NoteOffOut(int /*bus*/, std::int32_t /*noteID*/, float /*pitch*/, std::uint8_t /*velocity*/,
                            std::uint8_t /*channel*/, std::int32_t /*flags*/, int /*sampleOffset*/) {}
    virtual void NoteValueOut(int /*bus*/, std::int32_t /*noteID*/, int /*kind*/, float /*value*/,
                              int /*sampleOffset*/) {}
    virtual void Op9(std::int32_t /*value*/) {}
    virtual void PluginReady() {}
    virtual std::int32_t ConvertTime(TTimeConversion /*direction*/, std::int32_t /*value*/) { return 0; }
    /// `step` is LogOpens, LogPlain or LogCloses; `show` asks for the line to appear in the workstation's log too.
    virtual void LogMessage(std::wstring_view /*text*/, bool /*verbose*/, int /*step*/, bool /*show*/) {}
    /// Keeps the audio thread out of the plugin from `enter` true to `enter` false.
    virtual void LockPlugin(bool /*enter*/) {}
    virtual bool CanAutomateParam(int /*index*/) { return true; }
    /// `flags` is made of the Info… bits; without `reread` the plugin object has already read the news itself.
    virtual void InfoChanged(int /*flags*/, bool /*reread*/, std::int32_t /*detail*/) {}
    virtual bool IsPinConnected(int /*index*/, bool /*isInput*/, std::int32_t /*detail*/) { return true; }
    virtual void LatencyChanged() {}
    virtual void IdleRequested() {}
    virtual void IOChanged() {}
    /// `text` is "caption|message"; flags and answer are those of Windows' message box.
    virtual int ShowMessageBox(std::wstring_view /*text*/, int /*flags*/) { return 0; }
    virtual std::int32_t Op21(std::int32_t /*index*/, bool /*flag*/, std::int32_t /*detail*/) { return 0; }
    virtual void Op22(std::int32_t /*value*/) {}
    virtual void Op23(std::int32_t /*value*/) {}
    /// False past the last entry.
    virtual bool GetParamMenuEntry(int /*paramIndex*/, int /*entryIndex*/, TParamMenuEntry& entry) {
        entry = {};
        return false;
    }
    virtual void ParamMenuCommand(int /*paramIndex*/, int /*entryIndex*/) {}
    virtual void Op26(std::int32_t /*value*/) {}
    virtual bool CanResizeEditor() { return false; }
    /// The host reports the choice through TBaseAudioPlugin::MenuItemClicked.
    virtual void PopupMenu(TMenuItemList& /*items*/, int /*x*/, int /*y*/) {}
    virtual void Op29(std::int32_t /*value*/) {}
    /// The record is gone after the call.
    virtual void VendorData(const void* /*record*/) {}
    virtual bool RequestEditorSize(int /*width*/, int /*height*/) { return false; }
    /// The metrics for plugin editors; null in a program without graphics.
    virtual const TDispMetrics* GetDisplayMetrics() { return DisplayMetricsLink.Shared; }
    virtual std::int32_t Op33() { return 0; }

    /// The values of GetDisplayMetrics, or 96 PPI without any. A host without graphics may answer with its own.
    virtual TDisplayScale GetDisplayScale();
};

/// A host with nothing behind it: no pin is connected, and an editor may take any size.
class TBaseAudioPluginHost : public TAudioPluginHostIf {
public:
    bool IsPinConnected(int, bool, std::int32_t) override { return false; }
    bool CanResizeEditor() override { return true; }
};

/// The host that a plugin makes for itself when it is given none.
class TDummyHost final : public TBaseAudioPluginHost {};

} // namespace rb
