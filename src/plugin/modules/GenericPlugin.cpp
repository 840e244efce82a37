#include "plugin/modules/GenericPlugin.h"

#include "plugin/modules/FormatModule.h"
#include "plugin/modules/GenericPluginEditor.h"
#include "runtime/System.h"

#include <utility>

// Loading, unloading, and what the module says about its plugin.

namespace rb {

namespace {

// Beyond these, a count is taken to be garbage.
constexpr int MaxBusCount = 1024;
constexpr int MaxChannelCount = 1024;
constexpr int MaxParamCount = 0x100000;

/// The bit of Caps for each bit of a module's capabilities, the lowest first.
constexpr std::uint32_t CapsByCapabilityBit[] = {CapsProcessBuses, CapsProcess, CapsReplacing, 0x40000,
                                                 0x100000,         0x200000,    0x1,           0x2};

std::uint32_t CapsOf(std::uint8_t capabilities) {
    std::uint32_t caps = 0;
    for (std::size_t bit = 0; bit < std::size(CapsByCapabilityBit); ++bit) {
        if (capabilities >> bit & 1)
            caps |= CapsByCapabilityBit[bit];
    }
    return caps;
}

TPluginBus ConvertBus(const TModuleBus& moduleBus, std::uint8_t activeState) {
    TPluginBus bus;
    ToUtf8(FromAnsi(BoundedText(moduleBus.Name))).copy(bus.LabelText, sizeof bus.LabelText);
    bus.ChannelCount = std::clamp(int{moduleBus.ChannelCount}, 0, MaxChannelCount);
    bus.DefaultActive = moduleBus.State == activeState;
    return bus;
}

void ReadBusList(IModuleBusList* list, std::uint8_t activeState, std::vector<TPluginBus>& buses) {
    buses.resize(std::clamp(CallSlot(list, &IModuleBusList::Count), 0, MaxBusCount));
    for (int index = 0; index < std::ssize(buses); ++index) {
        TModuleBus moduleBus;
        if (IsTrue(CallSlot(list, &IModuleBusList::GetBus, index, &moduleBus)))
            buses[index] = ConvertBus(moduleBus, activeState);
    }
}

} // namespace

TGenericPlugin::TGenericPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo,
                               const TPluginAudioSettings& settings, const std::wstring& modulePath)
    : TBaseAudioPlugin(host, &loadInfo, settings), FModuleHost(*this), FLibrary(LoadFormatModule(modulePath)) {
    try {
        Load(settings);
    } catch (...) {
        Trace(L"EXCEPTION (TGenericPlugin.Create): " + ExceptionMessage());
    }
}

TGenericPlugin::~TGenericPlugin() {
    // The editors call into the module, so they cannot wait for the base class to free them.
    FreeEditors();
    IModulePlugin* object = std::exchange(FObject, nullptr);
    for (const auto slot : {&IModulePlugin::Terminate, &IModulePlugin::Release}) {
        try {
            CallSlot(object, slot);
        } catch (...) {
            Trace(L"EXCEPTION (TGenericPlugin.Destroy): " + ExceptionMessage());
        }
    }
}

void TGenericPlugin::Load(TPluginAudioSettings settings) {
    const auto createPlugin = FindExport<TCreateModulePlugin>(FLibrary.get(), "CreatePlugin");
    if (!createPlugin)
        return;
    TModulePluginIdentity identity = MakeModuleIdentity(LoadInfo);
    FObject = Guarded([&] { return createPlugin(&FModuleHost, &identity); });
    if (!Call(&IModulePlugin::Initialize, &settings))
        return;

    Active = IsTrue(Call(&IModulePlugin::IsActive));
    Call(&IModulePlugin::CompleteIdentity, &identity);
    Name = FromUtf8(BoundedText(identity.Name));
    TGenericPlugin::RefreshInfo();
    if (HasEditor)
        AddEditor(std::make_unique<TGenericPluginEditor>(*this, Call(&IModulePlugin::CreateEditor)));
    IsValid = true;
}

void TGenericPlugin::RefreshInfo() {
    Call(&IModulePlugin::RefreshInfo);
    Caps = CapsOf(Call(&IModulePlugin::GetCapabilities));
    ReadBuses();
    ParamCount = std::clamp(Call(&IModulePlugin::GetParamCount), 0, MaxParamCount);
    EventInputBuses.clear();
    EventOutputBuses.clear();
    HasEditor = IsTrue(Call(&IModulePlugin::HasEditor));
    WantsMidi = true;
    const TModulePluginKind kind = Call(&IModulePlugin::GetKind);
    IsEffect = kind == TModulePluginKind::Effect;
    IsInstrument = kind == TModulePluginKind::Instrument;
    Latency = std::max(Call(&IModulePlugin::GetLatency), 0);
    IsShell = false;
    Vendor = GetText(TModuleText::Vendor);
    VendorUrl = GetText(TModuleText::VendorUrl);
    VendorEmail = GetText(TModuleText::VendorEmail);
}

void TGenericPlugin::ReadBuses() {
    constexpr std::uint8_t ActiveInputState = 1;
    constexpr std::uint8_t ActiveOutputState = 0;
    const int knownInputs = InputBusCount();
    const int knownOutputs = OutputBusCount();
    ReadBusList(Call(&IModulePlugin::GetInputBuses), ActiveInputState, InputBuses);
    ReadBusList(Call(&IModulePlugin::GetOutputBuses), ActiveOutputState, OutputBuses);
    Caps |= MultiBusCaps();
    InitBusActivity(knownInputs, knownOutputs);
}

bool TGenericPlugin::IsSamePlugin(const TPluginLoadInfo& loadInfo) {
    const TModulePluginIdentity identity = MakeModuleIdentity(loadInfo);
    return IsTrue(Call(&IModulePlugin::IsSamePlugin, &identity));
}

std::int32_t TGenericPlugin::GetUniqueID() {
    if (!FObject)
        return 0;
    TModulePluginIdentity identity = MakeModuleIdentity(LoadInfo);
    Call(&IModulePlugin::CompleteIdentity, &identity);
    return identity.UniqueID;
}

std::wstring TGenericPlugin::GetVersionText() {
    return GetText(TModuleText::Version);
}

std::wstring TGenericPlugin::GetCategoryText() {
    return GetText(TModuleText::Category);
}

std::wstring TGenericPlugin::GetText(TModuleText kind) {
    return ReadModuleText([&](char* buffer) { Call(&IModulePlugin::GetText, kind, buffer); });
}

} // namespace rb
