#pragma once

#include "foundation/AudioRenderer.h"
#include "instrument/SideIOList.h"
#include "instrument/TessaPlug.h"
#include "plugin/model/PathManagerIntf.h"
#include "runtime/ByteReader.h"
#include "windowing/Component.h"

#include <string>

namespace rb {

class TControl;
class TCustomForm;
class TMenuItem;

/// The folder of this library, ending in a backslash.
std::wstring ModuleFolder();

/// Has the host show "caption|text", and answers the button that was pressed.
int SendMessageBox(TTessaPlugHost& host, std::intptr_t tag, std::wstring_view text, int flags);

/// What every plugin of ours needs besides its sound: the conversation with the host at birth and death, the
/// bookkeeping of its editor, and texts for the host. It runs on the thread of the host's windows.
class TNimbicTessaPlug : public TTessaPlug {
public:
    TNimbicTessaPlug(std::intptr_t tag, TTessaPlugHost& host);
    TNimbicTessaPlug(const TNimbicTessaPlug&) = delete;
    TNimbicTessaPlug& operator=(const TNimbicTessaPlug&) = delete;

    void DestroyObject() noexcept override;
    /// An override calls this first, and answers its result when that is not 0.
    std::intptr_t Dispatcher(std::int32_t id, std::intptr_t index, std::intptr_t value) noexcept override;
    void Idle() noexcept override {}
    std::int32_t ProcessEvent(std::int32_t id, std::int32_t value, std::int32_t flags) noexcept override;

    // Slots 20 to 22. The destructor's come after them.
    virtual void ShowHint(std::wstring_view text);
    virtual std::wstring GetText() { return {}; }
    /// Runs in every animation frame while the editor is shown.
    virtual void EditorTick() {}
    virtual ~TNimbicTessaPlug();

    std::intptr_t SendToHost(THostMsg id, std::intptr_t index = 0, std::intptr_t value = 0) {
        return Host.Dispatcher(Tag, id, index, value);
    }
    void ShowHostText(std::wstring_view text);
    void SendLogText(std::wstring_view text);
    /// The thread's progress callback: shows the thread's status text behind the host's progress markup.
    void ProgressHint(TObject* sender, std::int32_t position, std::uint32_t total);

    /// Replaces the items of `menu` from `firstIndex` on by the host's entries for a parameter, tagged with their
    /// numbers.
    void FillParamMenu(TMenuItem& menu, int paramIndex, int firstIndex, TNotifyEvent onClick);
    void SetEditorTick(bool on);
    bool OwnsControl(TControl& control) const;
    void FreeDataBlock() { DataBlock = TBytes(); }

    TTessaPlugHost& Host;
    TComponentPtr<TCustomForm> EditorForm; ///< The descendant creates it.
    TAudioRenderer Renderer;
    TBytes DataBlock; ///< For the descendant's use.
    std::int32_t Event1Value = 0;
    std::wstring HostPath;
    bool RenderedToHost = false;
    bool KeepTickWhenHidden = false;
    std::unique_ptr<TPathManagerWrapper> PathManager;
    TRegisteredSideIOList SideInputs{*this, TSideIOKind::Input};
    TRegisteredSideIOList SideOutputs{*this, TSideIOKind::Output};

private:
    void SendText(THostMsg id, std::wstring_view text);
    void EditorShown(bool shown);
    void RenderEditor(TTessaPlugBitmap& bitmap);
};

} // namespace rb
