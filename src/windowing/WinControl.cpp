#include "windowing/WinControl.h"

#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"
#include "windowing/drawing/Colors.h"

#include <algorithm>

namespace rb {
namespace {

/// False when the item is there already.
template <typename Item>
bool MoveInList(std::vector<Item*>& list, Item* item, int position) {
    position = std::clamp(position, 0, static_cast<int>(list.size()) - 1);
    if (list[position] == item)
        return false;
    std::erase(list, item);
    list.insert(list.begin() + position, item);
    return true;
}

} // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// After Free there is nothing left to tear down. There is when a constructor has raised.
TWinControl::~TWinControl() {
    MarkDestroying();
    TearDown();
}

void TWinControl::BeforeDestruction() {
    TearDown();
    TControl::BeforeDestruction();
}

void TWinControl::TearDown() {
    SetParent(nullptr);
    DestroyHandle();
    while (ControlCount() > 0) {
        TControl& child = FWinControls.empty() ? *FGraphicControls.back() : *FWinControls.back();
        const TKeepAlive alive(child);
        child.Free();
        // A child that was already being freed has not left yet.
        if (child.Parent() == this)
            Unlink(child);
    }
}

void TWinControl::Loaded() {
    TControl::Loaded();
    Realign();
    UpdateControlState();
}

std::vector<TControl*> TWinControl::Controls() const {
    std::vector<TControl*> controls = FGraphicControls;
    controls.insert(controls.end(), FWinControls.begin(), FWinControls.end());
    return controls;
}

bool TWinControl::ContainsControl(const TControl* control) const {
    while (control && control != this)
        control = control->Parent();
    return control != nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
    const std::vector<TControl*> controls = Controls();
    for (TControl* child : std::vector<TComponentRef<TControl>>(controls.begin(), controls.end())) {
        if (child && child->Parent() == this)
            child->Perform(message);
        if (message.Result != 0)
            return;
    }
}

void TWinControl::InsertControl(TControl& control) {
    TWinControl* window = control.AsWinControl();
    if (window) {
        window->DestroyHandle();
        window->FParentWindow = nullptr;
        FWinControls.push_back(window);
        FTabList.push_back(window);
    } else {
        FGraphicControls.push_back(&control);
    }
    control.FParent = this;
    control.UpdateAnchorRules();
    control.FollowParent();
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(&control), 1);
    AlignControl(&control);
    if (window)
        window->UpdateControlState();
    else
        control.Invalidate();
}

void TWinControl::RemoveControl(TControl& control) {
    if (control.MouseCapture())
        SetCaptureControl(nullptr);
    if (TWinControl* window = control.AsWinControl()) {
        window->GiveUpFocus();
        window->DestroyHandle();
    } else if (control.Visible() && !IsDestroying()) {
        control.InvalidateControl();
    }
    if (!IsDestroying())
        Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(&control), 0);
    Unlink(control);
    Realign();
}

void TWinControl::Unlink(TControl& control) {
    std::erase(FGraphicControls, &control);
    std::erase(FWinControls, &control);
    std::erase(FTabList, &control);
    control.FParent = nullptr;
}

bool TWinControl::Reorder(TControl& control, int position) {
    TWinControl* window = control.AsWinControl();
    return window ? MoveInList(FWinControls, window, position) : MoveInList(FGraphicControls, &control, position);
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    const std::vector<TWinControl*>& list = Parent()->FTabList;
    return static_cast<int>(std::ranges::find(list, this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (Parent())
        MoveInList(Parent()->FTabList, this, order);
}

void TWinControl::Invalidate() {
    if (FHandle)
        ::InvalidateRect(FHandle, nullptr, !ControlStyle.Has(csOpaque));
}

void TWinControl::Update() {
    if (FHandle)
        UpdateWindow(FHandle);
}

void TWinControl::PaintWindow(HDC) {}

HBRUSH TWinControl::BrushHandle() {
    if (!FBrush || FBrushColor != Color()) {
        FBrushColor = Color();
        FBrush.reset(CreateSolidBrush(ColorToRGB(FBrushColor) & ColorRgbMask));
    }
    return FBrush.get();
}

void TWinControl::PaintHandler(TMessage& message) {
    const auto paint = [&](HDC dc) {
        PaintWindow(dc);
        PaintControls(dc);
    };
    if (message.WParam)
        return paint(reinterpret_cast<HDC>(message.WParam));

    const HWND window = FHandle;
    PAINTSTRUCT state;
    if (const HDC dc = BeginPaint(window, &state)) {
        const TFinally end([&] { EndPaint(window, &state); });
        paint(dc);
    }
}

void TWinControl::PaintControls(HDC dc) {
    for (std::size_t i = 0; i < FGraphicControls.size(); ++i) {
        TControl& child = *FGraphicControls[i];
        const TRect bounds = child.BoundsRect();
        if (!child.Visible() || !RectVisible(dc, AsWin(bounds)))
            continue;
        const int saved = SaveDC(dc);
        const TFinally restore([&] { RestoreDC(dc, saved); });
        OffsetWindowOrgEx(dc, -bounds.Left, -bounds.Top, nullptr);
        IntersectClipRect(dc, 0, 0, bounds.Width(), bounds.Height());
        child.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    }
}

void TWinControl::HandleMessage(TMessage& message) {
    if (!HandleWindowMessage(message) && !HandleInputMessage(message) && !HandleKeyMessage(message))
        TControl::HandleMessage(message);
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (FHandle && message.Msg < WM_USER)
        message.Result = DefWindowProcW(FHandle, message.Msg, message.WParam, message.LParam);
}

} // namespace rb
