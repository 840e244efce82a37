#include "plugin/vst2/VSTPlugin.h"

#include "foundation/FileNames.h"
#include "foundation/Processor.h"
#include "plugin/state/FourCC.h"
#include "runtime/Format.h"
#include "runtime/Guard.h"
#include "runtime/Paths.h"
#include "runtime/Scope.h"
#include "runtime/System.h"
#include "runtime/Text.h"

#include <mmsystem.h>

namespace rb {

constinit TVstGuiLink VstGuiLink;
constinit std::atomic<TVSTPlugin*> TVSTPlugin::FPluginBeingCreated = nullptr;

namespace {

// Export names are case-sensitive, and plugins have been built with all of these.
constexpr const char* VstEntryPointNames[] = {
    "VstPluginMain", "VSTPluginMain", "main",          "maiN",          "maIn",
    "maIN",          "mAin",          "mAiN",          "mAIn",          "mAIN",
    "Main",          "MaiN",          "MaIn",          "MaIN",          "MAin",
    "MAiN",          "MAIn",          "MAIN",          "vstpluginmain", "VSTPluginmain",
    "VSTpluginmain", "VSTpluginMain", "vstPluginMain", "vstPluginmain", "vstpluginMain",
};

constexpr std::wstring_view MakerPrefix = L"Tessa ";

std::wstring CapitalizeWords(std::wstring text) {
    wchar_t previous = L' ';
    for (wchar_t& character : text) {
        if (previous == L' ' && character >= L'a' && character <= L'z')
            character -= L'a' - L'A';
        previous = character;
    }
    return text;
}

bool IsEffectRecord(const AEffect* record) {
    try {
        return record && Guarded([=] { return record->magic == kEffectMagic && record->dispatcher; });
    } catch (const EExternalFault&) {
        return false;
    }
}

} // namespace

TVSTPlugin::TVSTPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo, const TPluginAudioSettings& settings,
                       const std::string& entryName)
    : TBaseAudioPlugin(host, &loadInfo, settings), FActivationTime(timeGetTime()) {
    const TScopedValue creating(FCreating, true);
    Log(Format(L"Create VST plugin: file=\"%s\" id=%s", LoadInfo.FileName(), FourCCToText(LoadInfo.UniqueID)), true,
        LogOpens, true);
    try {
        if (!Load(entryName))
            return;
        FinishCreation();
    } catch (...) {
        Trace(L"EXCEPTION (Create): " + ExceptionMessage());
        CloseEffect();
        UnloadModule();
    }
    ResetFloatingPointState();
    Trace(L"Finished (Create)", LogCloses);
}

TVSTPlugin::~TVSTPlugin() {
    Trace(L"TVSTPlugin.Destroy", LogOpens);
    CloseEffect();
    UnloadModule();
    Trace(L"Finished (VSTPlugin.Destroy)", LogCloses);
}

TVstEntryProc TVSTPlugin::FindEntryPoint(HMODULE module, const std::string& name) {
    if (const auto entry = name.empty() ? nullptr : FindExport<TVstEntryProc>(module, name.c_str()))
        return entry;
    for (const char* usualName : VstEntryPointNames) {
        if (const auto entry = FindExport<TVstEntryProc>(module, usualName))
            return entry;
    }
    return nullptr;
}

/// False when the library turned out to be no plugin, which has then been logged as the end of creation.
bool TVSTPlugin::Load(const std::string& entryName) {
    const TScopedValue busy(FBusy, true);
    FPluginBeingCreated = this;
    const TFinally done([&] {
        Trace(L"reached finally");
        FPluginBeingCreated = nullptr;
    });

    if (!LoadModule())
        return true;
    const TVstEntryProc entry = FindEntryPoint(FModule.get(), entryName);
    if (!entry) {
        Trace(L"Finished (failed to find import function)", LogCloses);
        UnloadModule();
        return false;
    }
    AEffect* record = CallEntryPoint(entry);
    if (!IsEffectRecord(record)) {
        UnloadModule();
        Trace(L"Finished (no effect)", LogCloses);
        return false;
    }
    Open(*record);
    return true;
}

bool TVSTPlugin::LoadModule() {
    const std::wstring fileName = LoadInfo.FileName();
    Trace(L"loading dll");
    Trace(L"  filename=" + fileName);
    const UINT errorMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    FModule.reset(LoadLibraryW(fileName.c_str()));
    SetErrorMode(errorMode);
    if (!FModule) {
        Log(L"Failed to load plugin dll (handle=0)", true, LogPlain, true);
        return false;
    }
    Trace(L"dll loaded");
    HookPluginDll(FModule.get());
    return true;
}

AEffect* TVSTPlugin::CallEntryPoint(TVstEntryProc entry) {
    Trace(L"found main function");
    const std::wstring folder = ExtractFilePath(LoadInfo.FileName());
    CopyUtf8(FFolder, folder);
    Trace(L"dll path: " + folder);
    FCurrentID = LoadInfo.Flags & LoadShellPlugin ? LoadInfo.UniqueID : 0;

    // The letters show how far a plugin got when it took the process down.
    Trace(L"Call main", LogOpens);
    ResetFloatingPointState();
    Trace(L"a");
    AEffect* record = nullptr;
    try {
        record = Guarded([entry] { return entry(VstAudioMasterCallback); });
        Trace(L"b");
    } catch (...) {
        Trace(L"main() crashed - EXCEPTION: " + ExceptionMessage());
    }
    Trace(L"c");
    ResetFloatingPointState();
    Trace(L"Finished (call main)", LogCloses);
    return record;
}

void TVSTPlugin::Open(AEffect& record) {
    FEffect = TVstEffect(&record);
    record.resvd1 = this;
    if (FCurrentID != 0)
        record.uniqueID = FCurrentID;
    FCurrentID = record.uniqueID;
    ResetFloatingPointState();

    // Some plugins need the settings in order to open, and others forget them when they do.
    const auto sendSettings = [this] {
        SetSampleRate(SampleRate);
        SetBlockSize(BlockSize);
    };
    sendSettings();
    FEffect.Dispatch(effOpen);
    sendSettings();
    IsValid = true;
    SetActive(true);

    if (FEffect.HasFlag(effFlagsHasEditor) && VstGuiLink.CreateEditor)
        AddEditor(VstGuiLink.CreateEditor(*this));
    ReadName();
    FEffect.Dispatch(effSetEditKnobMode, 0, kVstLinearKnobMode);
    IsShell = FEffect.Dispatch(effGetPlugCategory) == kPlugCategShell;
    FProgramsAreChunks = FEffect.HasFlag(effFlagsProgramChunks);
    SendDisplayScale();
    OpenPrograms();
}

void TVSTPlugin::ReadName() {
    Name = FileNameWithoutExt(LoadInfo.FileName());
    if (Name.starts_with(MakerPrefix))
        Name = CapitalizeWords(Name);
    if (std::wstring ownName = FEffect.AskText(effGetEffectName).Text; !ownName.empty())
        Name = std::move(ownName);
}

void TVSTPlugin::SendDisplayScale() {
    if (FEffect.CanDo("supportsViewDpiScaling") != 0)
        FEffect.Dispatch(effVendorSpecific, MakeFourCC("PreS"), MakeFourCC("AeCs"), nullptr,
                         Host.GetDisplayScale().Scale);
}

void TVSTPlugin::OpenPrograms() {
    FVstVersion = FEffect.Dispatch(effGetVstVersion);
    FVst1Mode = FVstVersion <= 1 && !IsShell;
    for (int program = 0; FVst1Mode && program < FEffect.ProgramCount(); ++program)
        FProgramNames.push_back(ReadProgramName(program, true));

    // The snapshots need this before the rest of the information is read.
    ParamCount = FEffect.ParamCount();
    SetProgramRaw(0);
    if (!GetOption(poKeepPrograms))
        FProgramSnapshot = TakeProgramSnapshot();
    BackupAllPrograms();
}

void TVSTPlugin::FinishCreation() {
    RefreshInfo();
    if (!IsValid)
        return;

    for (int param = 0; FVst1Mode && NoOwnEditor && param < ParamCount; ++param)
        FParamNames.push_back(FEffect.AskText(effGetParamName, param).Text);

    if (IsShell && (LoadInfo.Flags & LoadUseShellList) && LoadInfo.ShellPlugins)
        ShellPlugins.Assign(LoadInfo.ShellPlugins);
    else if (IsShell)
        ReadShellPlugins();
    LoadInfo.ShellPlugins = nullptr;
    LoadInfo.Flags &= ~LoadUseShellList;

    Vendor = FEffect.AskText(effGetVendorString).Text;
}

void TVSTPlugin::CloseEffect() {
    FDestroying = true;
    try {
        for (int i = 0; i < EditorCount(); ++i)
            GetEditor(i)->Close();
        if (Active)
            SetActive(false);
        FreeEditors();
        FEffect.Dispatch(effClose);
    } catch (...) {
        // A plugin that fails on its way out is not called again, and there is nothing more that the user could lose.
    }
    FEffect = {};
    IsValid = false;
    Active = false;
    FreeEditors();
}

void TVSTPlugin::UnloadModule() {
    UnhookPluginDll();
    try {
        Guarded([this] { FModule.reset(); });
    } catch (...) {
        Trace(L"EXCEPTION: " + ExceptionMessage());
    }
}

} // namespace rb
