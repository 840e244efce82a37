/*
 * Hosts a VST3 plugin's view in a panel of its own inside the window given by the owner. Open
 * obtains the view, sizes and shows the panel, and attaches the view to it; Close removes and
 * releases the view before the panel goes. Sizes travel both ways: SetBounds passes the owner's
 * wish to the view, while a view's own request arrives through TVST3EditorFrame and ViewResized.
 * Calls into the view go through Guarded, and most paths reset the floating point state
 * afterwards, as plugin code may have changed it.
 */
#include "plugin/editors/VST3Editor.h"

#include "foundation/Processor.h"
#include "plugin/vst3/VST3_IPSLViewScaling.h"
#include "plugin/vst3/Vst3Calls.h"
#include "runtime/Scope.h"

#include <exception>

namespace rb {

namespace {

constexpr TColor PanelColor = 0x000000;

// The corners {10, 20, 110, 70} give 100 by 50.
TSize SizeOf(const ViewRect& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

/// Runs each step, also after one of them has crashed, and then raises the first crash. For letting go of a view.
template <typename... Steps>
void RunEvery(Steps... steps) {
    // Only the first exception is kept; later ones are dropped, so the caller sees what went wrong
    // first.
    std::exception_ptr first;
    const auto run = [&](auto& step) {
        try {
            Guarded(step);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    };
    (run(steps), ...);
    if (first)
        std::rethrow_exception(first);
}

} // namespace

tresult TVST3EditorFrame::ResizeView(IPlugView*, ViewRect* newSize) {
    return AnswerPlugin(L"ResizeView", [&] {
        // The plugin holds a reference to the frame and may call it when no editor is behind it.
        if (!FEditor || !newSize)
            return kResultFalse;
        FEditor->ViewResized(*newSize);
        return kResultOk;
    });
}

TVST3Panel::TVST3Panel(TComponent* owner, HWND parentWindow, TVST3Editor& editor) : TWPControl(owner), Editor(editor) {
    SetParentWindow(parentWindow);
    SetColor(PanelColor);
    SetShowHint(false);
}

TVST3Editor::TVST3Editor(TVST3Plugin& plugin) : TVST3EditorBase(plugin), FPlugin(plugin) {
    FPlugin.Trace(L"TVST3Editor.Create", LogOpens);
    CreateAndInitView();
    // Even without a view: Open tries again.
    HasView = true;
    FPlugin.Trace(L"Finished (TVST3Editor.Create)", LogCloses);
}

TVST3Editor::~TVST3Editor() {
    // The view has been given back already, with the plugin's other objects.
    FFrame->Detach();
}

void TVST3Editor::CreateAndInitView() {
    // Makes the call harmless when a view exists, so both the constructor and Open can ask for
    // one.
    if (FView)
        return;
    FPlugin.Trace(L"CreateAndInitView", LogOpens);
    FView = FPlugin.CreateEditorView();
    // A view that cannot live in an HWND is dropped at once, which leaves FView null as if none
    // had been made.
    if (FView && Guarded([&] { return FView->IsPlatformTypeSupported(kPlatformTypeHWND); }) != kResultOk)
        Guarded([&] { FView.Reset(); });
    if (FView) {
        ApplyContentScale();
        Guarded([&] { FView->SetFrame(FFrame.Get()); });
    }
    ResetFloatingPointState();
    FPlugin.Trace(L"Finished (CreateAndInitView)", LogCloses);
}

void TVST3Editor::ApplyContentScale() {
    // The interface is optional; a view without it is told nothing about the scale.
    if (const auto scaling = QueryObject<IPlugViewContentScaleSupport>(*FView)) {
        const float scale = FPlugin.Host.GetDisplayScale().Scale;
        Guarded([&] { scaling->setContentScaleFactor(scale); });
    }
}

void TVST3Editor::ReleaseView() {
    // The view lets go of the frame before its reference is dropped, and the reference is dropped
    // even if SetFrame crashes.
    if (FView)
        RunEvery([&] { FView->SetFrame(nullptr); }, [&] { FView.Reset(); });
}

void TVST3Editor::CreatePanel(HWND parentWindow) {
    FPanel.reset();
    FPanel = MakeComponent<TVST3Panel>(parentWindow, *this);
    FPanel->OnResize = Bind<&TVST3Editor::PanelResized>(this);
    FPanel->HandleNeeded();
}

void TVST3Editor::PlacePanel(int x, int y) {
    // Marks the resize as the editor's own while SetBounds runs, so that PanelResized does not
    // report it to the plugin's owner.
    const TScopedValue ownResize(FOwnResizeCount, FOwnResizeCount + 1);
    FPanel->SetBounds(x, y, Width, Height);
}

void TVST3Editor::PanelResized(TObject*) {
    if (FOwnResizeCount == 0)
        FPlugin.EditorWasResized();
}

void TVST3Editor::Open(TWinControl* parentControl, HWND parentWindow, int x, int y, bool detached) {
    // The panel of an open editor holds an attached view, which must be removed before the panel goes.
    if (IsOpen)
        Close();
    // Left and Top follow the panel, as the plugin's menus are placed from them.
    TVST3EditorBase::Open(parentControl, parentWindow, x, y, detached);
    // Close releases the view, so each reopening needs a new one. A view left from the constructor
    // or a failed attach is used again.
    CreateAndInitView();
    if (!FView) {
        HasView = false;
        return;
    }
    UpdateSize();
    CreatePanel(parentWindow);
    PlacePanel(x, y);
    FPanel->Show();
    const tresult attached = Guarded([&] { return FView->Attached(FPanel->Handle(), kPlatformTypeHWND); });
    ResetFloatingPointState();
    if (attached != kResultOk) {
        // Only the panel goes. The view stays for the next try, and IsOpen stays false.
        FPanel.reset();
        return;
    }
    // The view may settle on another size while it is being attached, so the size is asked for
    // again.
    UpdateSize();
    PlacePanel(x, y);
    IsOpen = true;
}

void TVST3Editor::Close() {
    if (!FView || !IsOpen)
        return;
    TVST3EditorBase::Close();
    // The order matters: the view leaves the panel's window, then is released, and only then is
    // that window destroyed. A crash in one step does not skip the rest, and is raised at the end.
    RunEvery([&] { FView->Removed(); }, [&] { ReleaseView(); }, [&] { FPanel.reset(); }, ResetFloatingPointState);
}

void TVST3Editor::CloseAndReleaseView() {
    Close();
    // Needed besides Close, which returns early for a view that was created but never attached.
    ReleaseView();
}

void TVST3Editor::SetVisible(bool visible) {
    TVST3EditorBase::SetVisible(visible);
    if (FPanel)
        FPanel->SetVisible(visible);
}

void TVST3Editor::SetPosition(int x, int y) {
    TVST3EditorBase::SetPosition(x, y);
    if (FPanel)
        PlacePanel(x, y);
    UpdateSize();
}

void TVST3Editor::SetBounds(int x, int y, int& width, int& height) {
    TVST3EditorBase::SetBounds(x, y, width, height);
    if (!FView)
        return;
    // Width and height become corners: 400 by 300 at (10, 20) is {10, 20, 410, 320}. If the view
    // moves the right edge to 420, the caller gets back a width of 410.
    ViewRect rect{x, y, x + width, y + height};
    Guarded([&] {
        FView->CheckSizeConstraint(&rect);
        FView->OnSize(&rect);
    });
    ResetFloatingPointState();
    // The panel is left alone: the owner sizes the window that it was given.
    Width = width = SizeOf(rect).Width;
    Height = height = SizeOf(rect).Height;
}

void TVST3Editor::UpdateSize() {
    // Reset first, so without a view, or when GetSize fails, the size reads as 0 by 0.
    Width = 0;
    Height = 0;
    Resizable = false;
    if (!FView)
        return;
    ViewRect rect{};
    if (Guarded([&] { return FView->GetSize(&rect); }) == kResultOk) {
        Width = SizeOf(rect).Width;
        Height = SizeOf(rect).Height;
    }
    Resizable = Guarded([&] { return FView->CanResize(); }) == kResultOk;
    ResetFloatingPointState();
}

HWND TVST3Editor::GetWindowHandle() {
    return FPanel ? FPanel->Handle() : nullptr;
}

void TVST3Editor::ViewResized(const ViewRect& size) {
    Width = SizeOf(size).Width;
    Height = SizeOf(size).Height;
    // Unlike the editor's own sizing, this is news to the owner.
    if (FPanel)
        FPanel->SetBounds(FPanel->Left(), FPanel->Top(), Width, Height);
    if (FView) {
        // A copy, because OnSize takes a pointer to a rectangle that it could change.
        ViewRect granted = size;
        Guarded([&] { FView->OnSize(&granted); });
    }
}

bool TVST3Editor::WheelToView(float notches) {
    // True only if the view reports the wheel as handled; without a view it is false.
    return FView && Guarded([&] { return FView->OnWheel(notches); }) == kResultOk;
}

void InitVst3Editors() {
    Vst3GuiLink.CreateEditor = [](TVST3Plugin& plugin) -> std::unique_ptr<TVST3EditorBase> {
        return std::make_unique<TVST3Editor>(plugin);
    };
}

void DoneVst3Editors() {
    Vst3GuiLink = {};
}

} // namespace rb
