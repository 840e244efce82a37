/*
 * Loads one class of a VST 3 module, wires its component, processor and controller to the host
 * objects, and takes all of it down again. Loading runs from module to class to objects, and a
 * step that fails after the module is open ends in FinishEarly, which shares its release path with
 * the destructor. That path may therefore meet any mix of null and live pointers, and may run
 * twice for one object. Calls into the plugin go through Guarded, and during release through
 * Attempt, which also swallows what is thrown.
 */
#include "plugin/vst3/VST3Plugin.h"

#include "foundation/Processor.h"
#include "plugin/state/PluginText.h"
#include "plugin/vst3/Vst3Calls.h"
#include "plugin/vst3/Vst3Classes.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

#include <mmsystem.h>

namespace rb {

// Constant initialisation puts the null pointer in place before any dynamic initialiser runs, so
// none can find the link unset or have its value overwritten later.
constinit TVst3GuiLink Vst3GuiLink;

namespace {

/// The numbers by which the log tells where a load ended.
enum TLoadStage : int { StageShell = 1, StageComponent, StageInitialize, StageProcessor, StageException };

std::wstring DescribeException() {
    return Format(L"EXCEPTION! \"%s\"", ExceptionMessage());
}

} // namespace

// Exceptions end here, so the object is always fully constructed and its destructor runs even
// after a failed load. IsValid tells the outcome.
TVST3Plugin::TVST3Plugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo,
                         const TPluginAudioSettings& settings)
    : TBaseAudioPlugin(host, &loadInfo, settings), FActivationTime(timeGetTime()) {
    Trace(L"TVST3Plugin.Create", LogOpens);
    try {
        // The two calls after this one also run for a shell and for a load that returned false,
        // when there is no component or controller.
        IsValid = LoadPlugin();
        TVST3Plugin::RefreshInfo();
        ReadStaleMidiAssignments();
    } catch (...) {
        Trace(DescribeException());
        IsValid = false;
        FinishEarly(StageException, true);
    }
    ResetFloatingPointState();
    Trace(L"Finished (TVST3Plugin.Create)", LogCloses);
}

TVST3Plugin::~TVST3Plugin() {
    Trace(L"TVST3Plugin.Destroy", LogOpens);
    ReleasePluginObjects(true);
    // The host objects are detached only after the release, during which the plugin can still call
    // them.
    FHostContext->Detach();
    FHandler->Detach();
    FMenuHandler->Detach();
    FUnitHandler->Detach();
    FCommandHandler->Detach();
    Trace(L"Finished (TVST3Plugin.Destroy)", LogCloses);
}

tresult TVST3Plugin::QueryInterface(const TUID& interfaceID, void** object) {
    const std::pair<TUID, FUnknown*> hostObjects[] = {
        {IHostApplication::iid, FHostContext.Get()},       {IComponentHandler::iid, FHandler.Get()},
        {IComponentHandler3::iid, FMenuHandler.Get()},     {IUnitHandler::iid, FUnitHandler.Get()},
        {IHostCommandHandler::iid, FCommandHandler.Get()},
    };
    *object = nullptr;
    // The caller receives a reference of its own. An id outside the table leaves null and gives
    // kResultFalse.
    for (const auto& [id, hostObject] : hostObjects) {
        if (id == interfaceID)
            *object = TInterfacePtr<FUnknown>::Share(hostObject).Detach();
    }
    Trace(L"Finished (TVST3Plugin.QueryInterface)", LogCloses);
    return *object ? kResultOk : kResultFalse;
}

bool TVST3Plugin::LoadPlugin() {
    Trace(L"TVST3Plugin.LoadPlugin", LogOpens);
    if (!FModule.Open(LoadInfo.FileName()))
        return false;
    // Opening a module runs its start-up code, which can leave the thread's floating-point control
    // state changed.
    ResetFloatingPointState();

    std::vector<TPluginFileInfo> classes;
    ListVST3FactoryClasses(FModule.Factory(), LoadInfo.FileName(), classes, true);
    // With no class id given, three listed classes make a shell, while a single one is loaded
    // directly.
    if (LoadInfo.ClassID.IsNull() && classes.size() > 1) {
        BecomeShell(classes);
        return true;
    }
    ChooseClass(classes);
    ReadFactoryInfo();
    ReadClassInfo();
    if (!MakePlugin())
        return false;

    SetupProcessing();
    FHandler->Active = true;
    Trace(L"Finished (TVST3Plugin.LoadPlugin)", LogCloses);
    return true;
}

/// Gives up whatever has been loaded so far. Always false.
bool TVST3Plugin::FinishEarly(int stage, bool terminate) {
    // The stage only goes to the log: a component that fails to initialize gives "Finished early
    // 3". Pass terminate as false as long as the component has not been initialized.
    ReleasePluginObjects(terminate);
    Trace(Format(L"Finished early %d", stage), LogCloses);
    return false;
}

void TVST3Plugin::BecomeShell(std::span<const TPluginFileInfo> classes) {
    for (const TPluginFileInfo& entry : classes)
        ShellPlugins.Add(entry.Name, entry.PlugClass, 0, entry.ClassID, 0, 0);
    IsShell = true;
    FinishEarly(StageShell, false);
}

/// A class that the module does not list may still be one that it can create.
void TVST3Plugin::ChooseClass(std::span<const TPluginFileInfo> classes) {
    const auto chosen = LoadInfo.ClassID.IsNull()
                            ? classes.begin()
                            : std::ranges::find(classes, LoadInfo.ClassID, &TPluginFileInfo::ClassID);
    if (chosen != classes.end()) {
        Name = chosen->Name;
        LoadInfo.ClassID = chosen->ClassID;
        LoadInfo.PlugClass = chosen->PlugClass;
    }
    // Set even when nothing was found, so that creation is still tried with the requested id.
    ClassID = LoadInfo.ClassID;
}

void TVST3Plugin::ReadFactoryInfo() {
    PFactoryInfo info{};
    if (Guarded([&] { return FModule.Factory().getFactoryInfo(&info); }) != kResultOk)
        return;
    Vendor = DecodePluginText(BoundedText(info.vendor));
    VendorUrl = DecodePluginText(BoundedText(info.url));
    VendorEmail = DecodePluginText(BoundedText(info.email));
}

void TVST3Plugin::ReadClassInfo() {
    IPluginFactory& factory = FModule.Factory();
    IPluginFactory2* const factory2 = FModule.Factory2();
    // Without the second factory interface the count is 0, and both texts stay empty.
    const int count = factory2 ? AskCount(MaxVst3Classes, [&] { return factory.countClasses(); }) : 0;
    for (int index = 0; index < count; ++index) {
        PClassInfo info{};
        PClassInfo2 details{};
        // The order of the tests matters: the details are fetched only for the class whose id
        // matches.
        const bool found = Guarded([&] {
            return factory.getClassInfo(index, &info) == kResultOk && info.cid == ClassID &&
                   factory2->getClassInfo2(index, &details) == kResultOk;
        });
        if (found) {
            FCategoryText = DecodePluginText(BoundedText(details.subCategories));
            FVersionText = DecodePluginText(BoundedText(details.sdkVersion));
        }
    }
}

bool TVST3Plugin::MakePlugin() {
    FComponent = CreateObject<IComponent>(FModule.Factory(), ClassID);
    ResetFloatingPointState();
    if (!FComponent)
        return FinishEarly(StageComponent, false);
    if (Guarded([&] { return FComponent->Initialize(FHostContext.Get()); }) != kResultOk)
        return FinishEarly(StageInitialize, false);
    // From here on the component is initialized, so later failures pass true to have it
    // terminated.
    if (!CreateController())
        return FinishEarly(StageInitialize, true);
    ResetFloatingPointState();

    FProcessor = QueryObject<IAudioProcessor>(*FComponent);
    ResetFloatingPointState();
    if (!FProcessor)
        return FinishEarly(StageProcessor, true);

    Guarded([&] { FController->setComponentHandler(FHandler.Get()); });
    ConnectPluginObjects();
    if (!FSingleComponent)
        ShareComponentState();
    if (Vst3GuiLink.CreateEditor)
        AddEditor(Vst3GuiLink.CreateEditor(*this));
    ResetFloatingPointState();
    return true;
}

bool TVST3Plugin::CreateController() {
    FControllerThread = GetCurrentThreadId();
    FController = QueryObject<IEditController>(*FComponent);
    // A component that also answers as controller is one object with two pointers, which must be
    // initialized and terminated once, through the component.
    FSingleComponent = static_cast<bool>(FController);
    if (FSingleComponent)
        return true;

    TUID controllerID;
    // Only a negative result counts as failure; otherwise the id decides, and a null one means
    // there is no controller to create.
    if (Guarded([&] { return FComponent->GetControllerClassId(controllerID); }) < 0 || controllerID.IsNull())
        return false;
    FController = CreateObject<IEditController>(FModule.Factory(), controllerID);
    // A controller that fails to initialize is dropped at once, so the release never calls
    // Terminate on it.
    if (FController && Guarded([&] { return FController->Initialize(FHostContext.Get()); }) != kResultOk)
        Guarded([&] { FController.Reset(); });
    return static_cast<bool>(FController);
}

void TVST3Plugin::ConnectPluginObjects() {
    FComponentConnection = QueryObject<IConnectionPoint>(*FComponent);
    FProgramListData = QueryObject<IProgramListData>(*FComponent);
    FUnitInfo = QueryObject<IUnitInfo>(*FController);
    FMidiMapping = QueryObject<IMidiMapping>(*FController);
    FControllerConnection = QueryObject<IConnectionPoint>(*FController);
    // The interfaces queried above are optional. Only two separate halves that both offer a
    // connection point are joined, and the controller is connected only once the component has
    // accepted.
    if (FSingleComponent || !FComponentConnection || !FControllerConnection)
        return;
    Guarded([&] {
        if (FComponentConnection->connect(FControllerConnection.Get()) == kResultOk)
            FControllerConnection->connect(FComponentConnection.Get());
    });
}

void TVST3Plugin::ShareComponentState() {
    const auto state = MakeVst3Object<TVST3BStream>();
    Guarded([&] {
        FComponent->GetState(state.Get());
        // The stream stands at its end after the component has written, so it is rewound for the
        // controller to read from the start.
        FController->setComponentState(state->Rewind());
    });
}

/// A plugin that fails on its way out must still be let go of entirely, so no step may stop the next.
template <typename Step>
void TVST3Plugin::Attempt(Step step) {
    try {
        Guarded(step);
    } catch (...) {
        Trace(DescribeException());
    }
}

// Resets the pointers from left to right, each in its own Attempt, so one failing release does not
// keep the others from theirs.
template <typename... Interfaces>
void TVST3Plugin::Release(TInterfacePtr<Interfaces>&... objects) {
    (Attempt([&] { objects.Reset(); }), ...);
}

void TVST3Plugin::ReleaseViews() {
    // Views go before the controller that made them, and the editor objects are freed only after
    // each has given up its view.
    for (int index = 0; index < EditorCount(); ++index) {
        Attempt([&] { GetEditor(index)->Close(); });
        if (TVST3EditorBase* const editor = Vst3Editor(index))
            Attempt([&] { editor->CloseAndReleaseView(); });
    }
    FreeEditors();
    Attempt([&] { FMenuHandler->ReleaseMenus(); });
    FCommandHandler->ReleaseMenus();
}

void TVST3Plugin::ReleasePluginObjects(bool terminate) {
    ReleaseViews();
    FHandler->Active = false;
    // A component frees what it needs for processing when it is switched off, and expects that before it ends.
    if (Active)
        Attempt([&] { TVST3Plugin::SetActive(false); });

    // The secondary interfaces are let go before the component and controller they were queried
    // from, and the two halves are disconnected while both pointers still exist.
    Release(FProgramListData);
    if (FComponentConnection && FControllerConnection) {
        Attempt([&] { FComponentConnection->disconnect(FControllerConnection.Get()); });
        Attempt([&] { FControllerConnection->disconnect(FComponentConnection.Get()); });
    }
    Release(FUnitInfo, FMidiMapping, FComponentConnection, FControllerConnection);

    // The handler is taken away before the controller ends. A single component skips Terminate
    // here, as the call below covers it.
    if (terminate && FController) {
        Attempt([&] { FController->setComponentHandler(nullptr); });
        if (!FSingleComponent)
            Attempt([&] { FController->Terminate(); });
    }
    Release(FController, FProcessor);
    if (terminate && FComponent)
        Attempt([&] { FComponent->Terminate(); });
    Release(FComponent);
    // Comes last: the code behind every plugin pointer lives in the module, so a release after
    // this would call unloaded code.
    Attempt([&] { FModule.ReleaseModule(); });
    ResetFloatingPointState();
}

} // namespace rb
