#pragma once

#include "foundation/QuickLists.h"
#include "runtime/Object.h"
#include "runtime/Win32.h"

namespace rb {

class TNimbicTessaPlug;

/// Ties the one application object to the host on behalf of all instances: the host's windows become the
/// application's, hints go to the host's hint bar through the instance that they belong to, and the host hears of our
/// idle time. It runs on the thread of the host's windows.
class TPlugHelper : public TObject {
public:
    TPlugHelper();
    ~TPlugHelper() override;

    /// The newest instance also takes over the thread's progress reports.
    void AddInstance(TNimbicTessaPlug& instance, HWND mainWindow);
    /// Also when its editor is still shown.
    void RemoveInstance(TNimbicTessaPlug& instance);
    void SetEditorShown(TNimbicTessaPlug& instance, bool shown);

private:
    void GetMainFormHandle(HWND& window) const { window = FMainWindow; }
    void ApplicationHint(TObject* sender);
    void ApplicationIdle(TObject* sender, bool& done);
    void HintTimerTick();

    HWND FMainWindow = nullptr;
    TQuickList<TNimbicTessaPlug> FInstances{false};
    TQuickList<TNimbicTessaPlug> FShownEditors{false};
};

/// Exists from start-up to shut-down.
TPlugHelper& PlugHelper();

void InitPlugHelper();
void DonePlugHelper();

} // namespace rb
