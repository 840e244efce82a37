#include "windowing/Control.h"

#include "foundation/Rects.h"
#include "runtime/Exceptions.h"
#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"
#include "windowing/WinControl.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Colors.h"
#include "windowing/drawing/Font.h"

namespace rb {

TControl::TControl(TComponent* owner) : TComponent(owner), FColor(clWindow), FFont(std::make_unique<TFont>()) {
    FFont->OnChange = Bind<&TControl::FontChanged>(this);
}

TControl::~TControl() {
    if (FParent)
        FParent->Unlink(*this);
}

void TControl::BeforeDestruction() {
    SetParent(nullptr);
    TComponent::BeforeDestruction();
}

void TControl::Loaded() {
    TComponent::Loaded();
    FollowParent();
    if (FAutoSize)
        AdjustSize();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent)
        return;
    if (const TWinControl* window = AsWinControl(); window && window->ContainsControl(parent))
        throw EInvalidOperation(L"A control cannot be inside itself");
    if (FParent)
        FParent->RemoveControl(*this);
    if (parent)
        parent->InsertControl(*this);
}

void TControl::SetZOrder(bool topMost) {
    if (FParent)
        SetZOrderPosition(topMost ? FParent->ControlCount() : 0);
}

void TControl::SetZOrderPosition(int position) {
    if (FParent && FParent->Reorder(*this, position) && FVisible)
        InvalidateControl();
}

void TControl::SetVisible(bool visible) {
    if (std::exchange(FVisible, visible) == visible)
        return;
    const TKeepAlive alive(*this);
    Perform(CM_VISIBLECHANGED, visible);
    RequestAlign();
}

void TControl::Show() {
    const TKeepAlive alive(*this);
    SetVisible(true);
    // A form that is shown again must not stay behind the windows that came up meanwhile.
    if (!FParent)
        BringToFront();
}

void TControl::SetEnabled(bool enabled) {
    if (std::exchange(FEnabled, enabled) != enabled)
        Perform(CM_ENABLEDCHANGED);
}

void TControl::SetCaption(std::wstring_view caption) {
    if (FCaption == caption)
        return;
    FCaption = caption;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetCursor(TCursor cursor) {
    if (std::exchange(FCursor, cursor) != cursor)
        Perform(CM_CURSORCHANGED);
}

void TControl::SetColor(TColor color) {
    FParentColor = false;
    if (std::exchange(FColor, color) != color)
        Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool follow) {
    if (std::exchange(FParentColor, follow) != follow && FParent)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::TakeParentColor(const TMessage& message) {
    if (!FParentColor || !FParent)
        return;
    const TColor color = message.WParam ? static_cast<TColor>(message.LParam) : FParent->Color();
    if (std::exchange(FColor, color) != color)
        Perform(CM_COLORCHANGED);
}

void TControl::FontChanged(TObject*) {
    if (!FTakingParentFont)
        FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool follow) {
    if (std::exchange(FParentFont, follow) != follow && follow && FParent)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::TakeParentFont() {
    if (!FParentFont || !FParent)
        return;
    const TScopedValue taking(FTakingParentFont, true);
    FFont->Assign(&FParent->Font());
}

void TControl::SetShowHint(bool show) {
    FParentShowHint = false;
    if (std::exchange(FShowHint, show) != show)
        NotifyChildren(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool follow) {
    FParentShowHint = follow;
    TakeParentShowHint();
}

void TControl::TakeParentShowHint() {
    if (!FParentShowHint || !FParent)
        return;
    SetShowHint(FParent->ShowHint());
    FParentShowHint = true;
}

void TControl::FollowParent() {
    if (!FParent)
        return;
    for (const UINT change :
         {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTSHOWHINTCHANGED, CM_PARENTTABLETOPTIONSCHANGED})
        Perform(change);
}

void TControl::NotifyChildren(UINT msg) {
    if (TWinControl* window = AsWinControl()) {
        TMessage message{msg};
        window->Broadcast(message);
    }
}

void TControl::SetCanvas(std::unique_ptr<TCanvas> canvas) {
    FCanvas = std::move(canvas);
}

void TControl::Invalidate() {
    if (FVisible)
        InvalidateControl();
}

void TControl::InvalidateControl() {
    if (!FParent || !FParent->HandleAllocated())
        return;
    TRect area = GetRect_Outside();
    OffsetRectBy(area, Left(), Top());
    ::InvalidateRect(FParent->Handle(), AsWin(area), TRUE);
}

void TControl::Update() {
    if (FParent)
        FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

TRect TControl::GetRect_Opacity() const {
    const bool opaque = ControlStyle.Has(csOpaque) && FPaintAlpha >= OpaquePaintAlpha;
    return opaque ? TRect{0, 0, Width(), Height()} : TRect{};
}

TRect TControl::GetRect_Outside() const {
    return {0, 0, Width(), Height()};
}

TRegionHandle TControl::GetRgn_BaseClip() {
    const TRect outside = GetRect_Outside();
    return TRegionHandle(CreateRectRgnIndirect(AsWin(outside)));
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam};
    Perform(message);
    return message.Result;
}

void TControl::Perform(TMessage& message) {
    const TKeepAlive alive(*this);
    WndProc(message);
}

void TControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case CM_HITTEST:
        message.Result = 1;
        break;
    case CM_VISIBLECHANGED:
        InvalidateControl();
        break;
    case CM_ENABLEDCHANGED:
        Invalidate();
        break;
    case CM_COLORCHANGED:
        Invalidate();
        NotifyChildren(CM_PARENTCOLORCHANGED);
        break;
    case CM_FONTCHANGED:
        Invalidate();
        NotifyChildren(CM_PARENTFONTCHANGED);
        break;
    case CM_PARENTCOLORCHANGED:
        TakeParentColor(message);
        break;
    case CM_PARENTFONTCHANGED:
        TakeParentFont();
        break;
    case CM_PARENTSHOWHINTCHANGED:
        TakeParentShowHint();
        break;
    case CM_PARENTTABLETOPTIONSCHANGED:
        Touch.TakeParentTabletOptions();
        break;
    default:
        if (!HandleMouseMessage(message))
            DefaultHandler(message);
    }
}

void TControl::DefaultHandler(TMessage&) {}

} // namespace rb
