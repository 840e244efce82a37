// The proxy's life, from starting the bridge program to its exit, and what it knows about the plugin.

#include "plugin/bridge/BridgedPlugin.h"

#include "foundation/ExecutableFile.h"
#include "foundation/Files.h"
#include "plugin/bridge/BridgeLauncher.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Paths.h"
#include "runtime/Scope.h"

namespace rb {
namespace {

constexpr TMilliseconds ConnectTimeout = 5000;
constexpr TMilliseconds ExitTimeout = 1000;

/// Added to the capabilities of every bridged plugin.
constexpr std::uint32_t CapsBridged = 0x84'0000;

// Makes private copies of buses that lie in shared memory, and replaces each channel count by the
// one BlockChannelsOf gives, so that later sums and blocks use the same figure.
std::vector<TPluginBus> CopyBuses(std::span<const TPluginBus> described) {
    std::vector<TPluginBus> buses(described.begin(), described.end());
    for (TPluginBus& bus : buses)
        bus.ChannelCount = BlockChannelsOf(bus);
    return buses;
}

} // namespace

constinit TBridgeHostIdentity BridgeHostIdentity;
constinit TMethod<std::unique_ptr<TBaseAudioPluginEditor>(TBridgedPlugin&)> BridgedEditorFactory;

// DirectX classes have no file to examine and go to the 32-bit program. For the others the file
// itself decides; an unregistered format, or a file that is neither kind of DLL, gives None, and
// then no program is started.
TBridgeKind ChooseBridgeBitness(const TPluginLoadInfo& loadInfo) {
    if (loadInfo.PlugClass == pcDirectXEffect || loadInfo.PlugClass == pcDirectXGenerator)
        return TBridgeKind::Bits32;
    const TPluginFormat* const format = PluginFormats().FindByPluginType(loadInfo.PlugClass);
    if (!format || !format->IsFileBased())
        return TBridgeKind::None;
    const TExecutableKind kind = GetExecutableKind(loadInfo.FileName());
    return kind == ekDll64 ? TBridgeKind::Bits64 : kind == ekDll32 ? TBridgeKind::Bits32 : TBridgeKind::None;
}

TBridgedPlugin::TBridgedPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo* loadInfo,
                               const TPluginAudioSettings& settings, TLostEvent engineLost, bool deferLoad)
    : TBaseAudioPlugin(host, loadInfo, settings), FEngineLost(engineLost) {
    // The handlers are bound before the shares open and before a peer can connect, so that no
    // message or loss finds them empty.
    FBridge.MessageHandler = Bind<&TBridgedPlugin::BridgeMessageHandler>(this);
    FBridge.DisconnectedHandler = Bind<&TBridgedPlugin::BridgeDisconnected>(this);
    FBridge.LogHandler = Bind<&TBridgedPlugin::BridgeLog>(this);
    FBridge.PostedMessageHandler = Bind<&TBridgedPlugin::BridgePostedMessage>(this);
    FSharesOpen = FBridge.OpenShares();

    BeingCreated = true;
    // Chosen even when loading is deferred, because a later LoadPluginNow relies on it.
    BridgeKind = ChooseBridgeBitness(LoadInfo);
    if (!deferLoad)
        LoadPluginNow();
    BeingCreated = false;
}

// Asks a connected peer to unload, then gives its process up to one second to exit; a timeout is
// only traced. The editors must go in this body, because FBridge is a member and no longer exists
// when the base class destructor runs.
TBridgedPlugin::~TBridgedPlugin() {
    Trace(L"TBridgedPlugin.Destroy");
    if (FBridge.Connected())
        FBridge.UnloadPlugin();
    if (FBridge.PeerProcess() && WaitForSingleObject(FBridge.PeerProcess(), ExitTimeout) == WAIT_TIMEOUT)
        Trace(L"Bridge process destruction timed out");
    FBridge.Close();
    // Not left to the base class, because a closing editor still speaks to the bridge.
    FreeEditors();
}

// Reports nothing itself: a program that is missing or does not connect in time simply leaves the
// bridge unconnected, and no load request is sent. After a connection or a loss, a further call
// starts no second program.
void TBridgedPlugin::LoadPluginNow() {
    // A bridge serves one peer in its life.
    if (FSharesOpen && !FBridge.Connected() && !FBridge.Disconnected()) {
        StartBridgeProgram();
        if (FBridge.Connected())
            SendLoadRequest();
    }
    BeingCreated = false;
}

void TBridgedPlugin::StartBridgeProgram() {
    // Drops the handle of an earlier attempt, so that the destructor does not wait for a process
    // that this attempt did not start.
    FBridge.SetPeerProcess(nullptr);
    if (BridgeKind == TBridgeKind::None)
        return;
    const std::wstring executable =
        GetBridgeFolder() + std::wstring(BridgeKind == TBridgeKind::Bits32 ? BridgeProgram32 : BridgeProgram64);
    if (!FileExistsQuiet(executable))
        return;
    // BridgeProgramStarted is called inside StartProcess, so the bridge already has the process
    // handle when the wait begins.
    BridgeLoaderQueue().StartProcess(executable, MakeBridgeCommandLine(FBridge.Name(), LoadInfo.Flags & LoadDpiAware),
                                     Bind<&TBridgedPlugin::BridgeProgramStarted>(this));
    FBridge.WaitForConnection(ConnectTimeout);
}

// Takes ownership of the handle, which is why StartBridgeProgram ignores the one that StartProcess
// returns.
void TBridgedPlugin::BridgeProgramStarted(std::wstring_view, HANDLE process) {
    FBridge.SetPeerProcess(TKernelHandle(process));
}

void TBridgedPlugin::SendLoadRequest() {
    // Remains false until AdoptDescription, which runs only if the record was written, the load
    // succeeded and the peer is still there.
    IsValid = false;
    // Clears what an earlier description left. This must come before WriteHostFlags, whose field
    // lies in the same header and would be wiped.
    if (const TPluginDescription description = FBridge.Description(); description.Header())
        *description.Header() = {};
    WriteHostFlags();
    // The peer may have left right after its reply, and that news must not be overwritten.
    if (WriteLoadRecord() && FBridge.LoadPlugin() && FBridge.Connected())
        AdoptDescription();
    FProcessAllowed = true;
}

void TBridgedPlugin::WriteHostFlags() {
    FBridge.Description().Set(&TDescriptionHeader::HostFlags, Host.CanResizeEditor() ? HostResizesEditors : 0);
}

bool TBridgedPlugin::WriteLoadRecord() {
    // The shell list travels behind the record in the same share, so its entries count towards the
    // size; without a list the count is 0.
    const std::int64_t size = LoadRecordSize(LoadInfo.ShellPlugins ? LoadInfo.ShellPlugins->Count() : 0);
    const TSharedView share = FBridge.ViewOfAtLeast(StateShare, size, false);
    auto* const record = share.As<TLoadRecord>();
    if (!record)
        return false;
    // Clears the whole area, list included, so that the peer sees no leftovers of earlier use in
    // fields or text that are not filled below.
    std::fill_n(share.Base(), size, 0);

    record->PlugClass = LoadInfo.PlugClass;
    FillTextField(record->Name, LoadInfo.Name());
    FillTextField(record->FileName, LoadInfo.FileName());
    record->ClassID = LoadInfo.ClassID;
    record->Flags = LoadInfo.Flags;
    record->UniqueID = LoadInfo.UniqueID;
    record->Settings = {SampleRate, BlockSize, Tempo, TimeSignature};
    FillTextField(record->HostVendor, BridgeHostIdentity.Vendor);
    FillTextField(record->HostProduct, BridgeHostIdentity.Product);
    const TDisplayScale scale = Host.GetDisplayScale();
    record->PPI = scale.PPI;
    record->TruePPI = scale.TruePPI;
    if (LoadInfo.ShellPlugins)
        WriteShellList(share, *LoadInfo.ShellPlugins);
    return true;
}

// Copies the plugin's answers from shared memory into the fields of the base class. The traits
// come before the editor is made, since the factory is given this object and HasEditor decides
// whether it is called at all.
void TBridgedPlugin::AdoptDescription() {
    const TPluginDescription description = FBridge.Description();
    IsValid = true;
    Name = description.Text(&TDescriptionHeader::Name);
    Vendor = description.Text(&TDescriptionHeader::Vendor);
    VendorUrl = description.Text(&TDescriptionHeader::VendorUrl);
    VendorEmail = description.Text(&TDescriptionHeader::VendorEmail);
    ClassID = description.Get(&TDescriptionHeader::ClassID);
    Caps = description.Get(&TDescriptionHeader::Caps) | CapsBridged;
    Latency = description.Get(&TDescriptionHeader::Latency);

    const std::int32_t traits = description.Get(&TDescriptionHeader::Traits);
    HasEditor = traits & TraitHasEditor;
    // The two flags are kept as exact opposites.
    NoOwnEditor = !HasEditor;
    WantsMidi = traits & TraitWantsMidi;
    IsEffect = traits & TraitIsEffect;
    IsInstrument = traits & TraitIsInstrument;

    ReadShellList(FBridge.StateView(), ShellPlugins);
    IsShell = ShellPlugins.Count() > 0;
    // The factory may answer null, and then no editor is added.
    if (auto editor = HasEditor ? BridgedEditorFactory(*this) : nullptr)
        AddEditor(std::move(editor));

    // The load has just filled the description, so for this scope RefreshInfo skips its request to
    // the bridge program and only takes over the values.
    const TScopedValue fresh(FReady, false);
    RefreshInfo();
}

// Asks the plugin again only if the caller wants that and FReady allows it. The description is
// fetched after the request, so that it reflects the reply.
TPluginDescription TBridgedPlugin::DescriptionAfterRefresh(bool now, std::uint32_t parts) {
    if (now && FReady)
        FBridge.RefreshInfo(parts);
    return FBridge.Description();
}

void TBridgedPlugin::RefreshInfo() {
    // One request covers all parts. The calls below pass false, which saves four further trips to
    // the other process.
    if (FReady)
        FBridge.RefreshInfo(RefreshEverything);
    RefreshParamInfo(false);
    RefreshProgramInfo(false);
    RefreshBusInfo(false);
    RefreshEventBusInfo(false);
}

void TBridgedPlugin::RefreshParamInfo(bool now) {
    ParamCount = static_cast<int>(DescriptionAfterRefresh(now, RefreshParams).Params.size());
    // The marks follow ParamCount, so that each parameter the host knows of can be deferred during
    // a set.
    FAutomated.SetParamCount(ParamCount);
}

void TBridgedPlugin::RefreshProgramInfo(bool now) {
    ProgramCount = static_cast<int>(DescriptionAfterRefresh(now, RefreshPrograms).Programs.size());
}

void TBridgedPlugin::RefreshBusInfo(bool now) {
    const TPluginDescription description = DescriptionAfterRefresh(now, RefreshAudioBuses);
    // The old counts must be read before the lists are replaced. If a plugin goes from 1 input bus
    // to 2, InitBusActivity gets 1 here and finds 2 in the list.
    const int knownInputs = InputBusCount();
    const int knownOutputs = OutputBusCount();
    InputBuses = CopyBuses(description.AudioInputs);
    OutputBuses = CopyBuses(description.AudioOutputs);
    InitBusActivity(knownInputs, knownOutputs);
    // Summed from the adjusted copies and not from shared memory, so the totals agree with the
    // buses kept here.
    FTotalIn = BlockChannelsOf(InputBuses);
    FTotalOut = BlockChannelsOf(OutputBuses);
}

void TBridgedPlugin::RefreshEventBusInfo(bool now) {
    const TPluginDescription description = DescriptionAfterRefresh(now, RefreshEventBuses);
    EventInputBuses = CopyBuses(description.EventInputs);
    EventOutputBuses = CopyBuses(description.EventOutputs);
}

// The text is copied into a string of its own, because the record stays in shared memory, where
// the bridge program can rewrite it.
std::wstring TBridgedPlugin::GetParamName(int index) {
    return std::wstring(BoundedText(FBridge.Description().Param(index).Name));
}

std::wstring TBridgedPlugin::GetParamDisplay(int index, bool) {
    return std::wstring(BoundedText(FBridge.Description().Param(index).Display));
}

std::wstring TBridgedPlugin::GetParamLabel(int index) {
    return std::wstring(BoundedText(FBridge.Description().Param(index).Label));
}

float TBridgedPlugin::GetParamValue(int index) {
    return FBridge.Description().Param(index).Value;
}

int TBridgedPlugin::GetCurrentProgram() {
    return FBridge.Description().Get(&TDescriptionHeader::CurrentProgram);
}

std::wstring TBridgedPlugin::GetProgramName(int index) {
    return FBridge.Description().ProgramName(index);
}

std::wstring TBridgedPlugin::GetMidiKeyName(int key) {
    return FBridge.Description().KeyName(key);
}

std::wstring TBridgedPlugin::GetVersionText() {
    return FBridge.Description().Text(&TDescriptionHeader::Version);
}

std::wstring TBridgedPlugin::GetCategoryText() {
    return FBridge.Description().Text(&TDescriptionHeader::Category);
}

// This is the ID the loaded plugin reports, not the one in LoadInfo that was sent with the
// request.
std::int32_t TBridgedPlugin::GetUniqueID() {
    return FBridge.Description().Get(&TDescriptionHeader::UniqueID);
}

// What identifies a plugin depends on its class. VST plugins compare by file name without the
// folder, so "C:\A\Synth.dll" and "D:\B\Synth.dll" count as the same; DirectX and VST 3 compare
// class IDs. For the remaining classes an equal class is enough.
bool TBridgedPlugin::IsSamePlugin(const TPluginLoadInfo& loadInfo) {
    if (loadInfo.PlugClass != LoadInfo.PlugClass)
        return false;
    switch (loadInfo.PlugClass) {
    case pcVSTEffect:
    case pcVSTGenerator:
        return SameText(ExtractFileName(loadInfo.FileName()), ExtractFileName(LoadInfo.FileName()));
    case pcDirectXEffect:
    case pcDirectXGenerator:
        return loadInfo.ClassID == LoadInfo.ClassID;
    case pcVST3Effect:
    case pcVST3Generator:
        // A module loaded by its file alone says which of its classes it made.
        return loadInfo.ClassID == (ClassID.IsNull() ? LoadInfo.ClassID : ClassID);
    default:
        return true;
    }
}

} // namespace rb
