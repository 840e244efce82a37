#include "bridge/EditorFrame.h"

#include "plugin/model/AudioPlugin.h"
#include "runtime/Logging.h"
#include "runtime/System.h"

namespace rb {
namespace {

constexpr wchar_t FrameClassName[] = L"BridgeEditorFrame";

void RegisterFrameClass(WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = FrameClassName;
    RegisterClassW(&windowClass);
}

} // namespace

TEditorFrame::TEditorFrame(TWrapperBridge& bridge, TBaseAudioPluginEditor& editor, HWND parent, TEditorMode mode)
    : FBridge(bridge), FEditor(editor), FDetached(mode == TEditorMode::Detached) {
    RegisterFrameClass(WindowProc);
    const TPoint position = FBridge.EditorPosition();
    FWindow = CreateWindowExW(ExStyle(), FrameClassName, FEditor.Plugin.Name.c_str(), Style(), position.X, position.Y,
                              0, 0, FDetached ? nullptr : parent, nullptr, ThisModule(), nullptr);
    if (!FWindow)
        return;
    FEditor.Open(nullptr, FWindow, 0, 0, false);
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (!FEditor.IsOpen)
        return;
    FitToEditor();
    ShowWindow(FWindow, SW_SHOWNA);
    FBridge.Description().Set(&TDescriptionHeader::EditorWindow, WindowToArg(FWindow));
}

TEditorFrame::~TEditorFrame() {
    if (FWindow)
        DestroyWindow(FWindow);
}

DWORD TEditorFrame::Style() const {
    return WS_CLIPCHILDREN | (FDetached ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_CHILD | WS_CLIPSIBLINGS);
}

DWORD TEditorFrame::ExStyle() const {
    return FDetached ? WS_EX_TOOLWINDOW : WS_EX_NOPARENTNOTIFY;
}

void TEditorFrame::FitToEditor() {
    FEditor.UpdateSize();
    RECT bounds{0, 0, FEditor.Width, FEditor.Height};
    AdjustWindowRectEx(&bounds, Style(), FALSE, ExStyle());
    SetWindowPos(FWindow, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TEditorFrame::Toggle() {
    if (FDetached)
        ShowWindow(FWindow, IsWindowVisible(FWindow) ? SW_HIDE : SW_SHOW);
}

void TEditorFrame::PublishPosition(HWND window) {
    RECT bounds;
    if (FDetached && GetWindowRect(window, &bounds)) {
        const TPluginDescription description = FBridge.Description();
        description.Set(&TDescriptionHeader::EditorLeft, bounds.left);
        description.Set(&TDescriptionHeader::EditorTop, bounds.top);
    }
}

void TEditorFrame::WindowDestroyed() {
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
    FWindow = nullptr;
    FBridge.Description().Set(&TDescriptionHeader::EditorWindow, 0);
    FEditor.Close();
}

LRESULT CALLBACK TEditorFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const frame = reinterpret_cast<TEditorFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    try {
        if (frame && message == WM_MOVE)
            frame->PublishPosition(window);
        if (frame && message == WM_DESTROY)
            frame->WindowDestroyed();
    } catch (...) {
        LogException(L"editor frame");
    }
    // Only the host closes an editor.
    if (message == WM_CLOSE) {
        ShowWindow(window, SW_HIDE);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace rb
