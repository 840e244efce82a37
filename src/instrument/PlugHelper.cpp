#include "instrument/PlugHelper.h"

#include "foundation/ThreadStatus.h"
#include "gui/core/AnimTimer.h"
#include "instrument/NimbicPlug.h"
#include "runtime/WinGeometry.h"
#include "windowing/Application.h"
#include "windowing/Control.h"

namespace rb {
namespace {

std::unique_ptr<TPlugHelper> Helper;

void Remove(TQuickList<TNimbicTessaPlug>& list, const TNimbicTessaPlug& instance) {
    if (const int index = list.IndexOf(&instance); index >= 0)
        list.Delete(index);
}

void ReportProgressThrough(TNimbicTessaPlug* instance) {
    ThreadStatus().Callback = instance ? Bind<&TNimbicTessaPlug::ProgressHint>(instance) : nullptr;
}

} // namespace

TPlugHelper& PlugHelper() {
    return *Helper;
}
void InitPlugHelper() {
    Helper = std::make_unique<TPlugHelper>();
}
void DonePlugHelper() {
    Helper.reset();
}

TPlugHelper::TPlugHelper() {
    Application().OnIdle = Bind<&TPlugHelper::ApplicationIdle>(this);
}

TPlugHelper::~TPlugHelper() {
    TApplication& application = Application();
    application.OnIdle = nullptr;
    application.Handle = nullptr;
    application.OnGetMainFormHandle = nullptr;
    application.OnHint = nullptr;
    AnimTimerUnregisterAll(this);
}

void TPlugHelper::AddInstance(TNimbicTessaPlug& instance, HWND mainWindow) {
    FInstances.Add(&instance);
    FMainWindow = mainWindow;

    TApplication& application = Application();
    application.MainFormOnTaskBar = true;
    application.OnGetMainFormHandle = Bind<&TPlugHelper::GetMainFormHandle>(this);
    application.OnHint = Bind<&TPlugHelper::ApplicationHint>(this);
    application.Handle = instance.Host.ApplicationWindow;
    application.SkipIdleHint = true; // The host's loop never gives us an idle step; HintTimerTick does that work.

    ReportProgressThrough(&instance);
}

void TPlugHelper::RemoveInstance(TNimbicTessaPlug& instance) {
    SetEditorShown(instance, false);
    Remove(FInstances, instance);
    ReportProgressThrough(FInstances.Count() > 0 ? FInstances[0] : nullptr);
}

void TPlugHelper::SetEditorShown(TNimbicTessaPlug& instance, bool shown) {
    const auto hintTick = Bind<&TPlugHelper::HintTimerTick>(this);
    if (!shown) {
        Remove(FShownEditors, instance);
        if (FShownEditors.Count() == 0)
            AnimTimerUnregister(hintTick);
    } else if (FShownEditors.IndexOf(&instance) < 0) {
        if (FShownEditors.Count() == 0)
            AnimTimerRegister(hintTick, false);
        FShownEditors.Add(&instance);
    }
}

void TPlugHelper::HintTimerTick() {
    TPoint cursor;
    if (GetCaptureControl() || !GetCursorPos(AsWin(cursor)))
        return;
    TControl* control = FindDragTarget(cursor, true);
    Application().SetHintControl(control);
    Application().SetHint(GetHint(control));
}

void TPlugHelper::ApplicationHint(TObject*) {
    if (FShownEditors.Count() == 0)
        return;
    TControl* control = Application().HintControl();
    int index = control ? FShownEditors.Count() - 1 : 0;
    while (index > 0 && !FShownEditors[index]->OwnsControl(*control))
        --index;
    FShownEditors[index]->ShowHint(GetLongHint(Application().Hint()));
}

void TPlugHelper::ApplicationIdle(TObject*, bool&) {
    if (FInstances.Count() > 0)
        FInstances[0]->SendToHost(HostMsgAppIdle);
}

} // namespace rb
