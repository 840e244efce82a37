#include "plugin/editors/VSTPluginEditor.h"

#include "plugin/vst2/VstEffect.h"
#include "runtime/Logging.h"
#include "runtime/Scope.h"
#include "windowing/drawing/Colors.h"

#include <algorithm>
#include <cstring>

namespace rb {

TVSTPanel::TVSTPanel(TComponent* owner) : TWPControl(owner) {
    SetColor(clBlack);
    SetShowHint(false);
}

void TVSTPanel::HandleMessage(TMessage& message) {
    if (message.Msg == WM_KEYDOWN && message.WParam != 0 && PlacedInto) {
        message.Result = SendMessageW(PlacedInto, message.Msg, message.WParam, message.LParam);
        return;
    }
    TWPControl::HandleMessage(message);
}

TVSTPluginEditor::TVSTPluginEditor(TVSTPlugin& plugin) : TVSTEditorBase(plugin), FPlugin(plugin) {
    HasView = true;
    Visible = plugin.Effect().HasFlag(effFlagsHasEditor);
    ViewName = L"Default";
}

TVSTPluginEditor::~TVSTPluginEditor() {
    try {
        if (IsOpen)
            Close();
    } catch (...) {
        LogException(L"TVSTPluginEditor.Destroy");
    }
    DestroyPanel();
}

void TVSTPluginEditor::Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) {
    TVSTEditorBase::Open(parentControl, parentWindow, x, y, detached);
    const TVstEffect& effect = FPlugin.Effect();
    if (IsOpen || !effect)
        return;
    CreatePanel(parentWindow);
    if (!effect.HasFlag(effFlagsHasEditor))
        return;
    effect.Dispatch(effEditOpen, 0, 0, FPanel->Handle());
    UpdateSize();
    if (Width != 0 && Height != 0)
        ShowOpenedEditor();
    else
        CloseEmptyEditor();
}

void TVSTPluginEditor::ShowOpenedEditor() {
    PlacePanel(Left, Top, Width, Height);
    FPanel->Show();
    Visible = true;
    IsOpen = true;
    FPlugin.Effect().Dispatch(effSetEditKnobMode, 0, kVstLinearKnobMode);
}

void TVSTPluginEditor::CloseEmptyEditor() {
    Visible = false;
    IsOpen = false;
    // The plugin has opened its editor all the same, and may have put windows into the panel.
    const TFinally destroy([this] { DestroyPanel(); });
    FPlugin.Effect().Dispatch(effEditClose);
}

void TVSTPluginEditor::Close() {
    if (!IsOpen)
        return;
    IsOpen = false;
    const TFinally destroy([this] {
        DestroyPanel();
        TVSTEditorBase::Close();
    });
    if (const TVstEffect& effect = FPlugin.Effect()) {
        FPanel->Hide();
        effect.Dispatch(effEditClose);
    }
}

void TVSTPluginEditor::SetVisible(bool visible) {
    TVSTEditorBase::SetVisible(visible);
    if (FPanel)
        FPanel->SetVisible(visible);
}

void TVSTPluginEditor::SetPosition(int x, int y) {
    TVSTEditorBase::SetPosition(x, y);
    if (FPanel)
        PlacePanel(x, y, FPanel->Width(), FPanel->Height());
    else
        FPlugin.Effect().Dispatch(effSetViewPosition, x, y);
    UpdateSize();
}

void TVSTPluginEditor::UpdateSize() {
    Width = 0;
    Height = 0;
    const TVstEffect& effect = FPlugin.Effect();
    if (!effect)
        return;
    ERect* given = nullptr;
    effect.Dispatch(effEditGetRect, 0, 0, &given);
    if (!given)
        return;
    const TBytes bytes = CopyPluginBytes(given, sizeof(ERect));
    ERect rect{};
    std::memcpy(&rect, bytes.data(), sizeof rect);
    // An upside-down rectangle is as good as none.
    Width = std::max(rect.right - rect.left, 0);
    Height = std::max(rect.bottom - rect.top, 0);
}

HWND TVSTPluginEditor::GetWindowHandle() {
    return FPanel && FPanel->HandleAllocated() ? FPanel->ExistingHandle() : nullptr;
}

void TVSTPluginEditor::Idle() {
    if (IsOpen && FPlugin.GetOption(poIdleEditors))
        FPlugin.Effect().Dispatch(effEditIdle);
}

void TVSTPluginEditor::FitWindow() {
    if (FPanel)
        PlacePanel(FPanel->Left(), FPanel->Top(), Width, Height);
}

void TVSTPluginEditor::PlacePanel(int left, int top, int width, int height) {
    ++FResizeDepth;
    const TFinally lower([this] { --FResizeDepth; });
    FPanel->SetBounds(left, top, width, height);
}

void TVSTPluginEditor::CreatePanel(HWND parentWindow) {
    DestroyPanel();
    FPanel = MakeComponent<TVSTPanel>();
    FPanel->SetParentWindow(parentWindow);
    FPanel->PlacedInto = parentWindow;
    FPanel->OnResize = Bind<&TVSTPluginEditor::PanelResized>(this);
    FPanel->Editor = this;
}

void TVSTPluginEditor::DestroyPanel() {
    if (!FPanel)
        return;
    FPanel->Editor = nullptr;
    FPanel->OnResize = nullptr;
    FPanel->SetParentWindow(nullptr);
    FPanel.reset();
}

void TVSTPluginEditor::PanelResized(TObject*) {
    if (FResizeDepth == 0)
        FPlugin.EditorSizeMayHaveChanged();
}

void InitVstEditors() {
    VstGuiLink.CreateEditor = [](TVSTPlugin& plugin) -> std::unique_ptr<TVSTEditorBase> {
        return std::make_unique<TVSTPluginEditor>(plugin);
    };
}

void DoneVstEditors() {
    VstGuiLink.CreateEditor = nullptr;
}

} // namespace rb
