#include "gui/core/QuickControl.h"

#include "graphics/text/QuickFont.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/PaintList.h"
#include "gui/core/QuickWinControl.h"
#include "runtime/Scope.h"

namespace rb {
namespace {

/// The flags on which a paint list depends.
constexpr TQuickFlags ShapingFlags{TQuickFlag::Transparent, TQuickFlag::NoPaint, TQuickFlag::OverlayPass};

} // namespace

template <typename Base>
TQuickControl<Base>::TQuickControl(TComponent* owner, TQuickFlags flags) : Base(owner), FQuickFlags(flags) {
    this->ControlStyle.Include(csOpaque);
}

template <typename Base>
TQuickControl<Base>::~TQuickControl() {
    // Taking a control apart can start an animation, as when it loses the focus.
    AnimTimerUnregisterAll(this);
}

template <typename Base>
void TQuickControl<Base>::BeforeDestruction() {
    AnimTimerUnregisterAll(this);
    Base::BeforeDestruction();
}

template <typename Base>
void TQuickControl<Base>::SetQuickFlags(TQuickFlags flags) {
    const TQuickFlags changed = flags ^ std::exchange(FQuickFlags, flags);
    this->ControlStyle.Put(csQuickTransparent, Transparent());
    this->ControlStyle.Put(csOpaque, !Transparent());
    TQuickControlCanvasEx* canvas = QuickCanvasOf(*this);
    if (!canvas)
        return;
    canvas->Flags = flags;
    if (changed.HasAny(ShapingFlags)) {
        InvalidateParentPaintList(*this);
        if (canvas->ExistingPaintList())
            InvalidatePaintList(*this);
    }
}

template <typename Base>
TQuickFont& TQuickControl<Base>::QuickFont() {
    if (!FQuickFont) {
        FQuickFont = TQuickFont::CreateForControl();
        FQuickFont->OnChange = Bind<&TQuickControl::QuickFontChanged>(this);
    }
    return *FQuickFont;
}

template <typename Base>
void TQuickControl<Base>::SetQuickFont(const TQuickFont& font) {
    QuickFont().AssignFont(font);
    this->Invalidate();
}

template <typename Base>
void TQuickControl<Base>::UseFontPreset(std::wstring_view preset, TColor color) {
    this->SetParentFont(false);
    QuickFont().SetName(preset);
    QuickFont().SetColor(color);
}

template <typename Base>
bool TQuickControl<Base>::IsQuickFontStored() const {
    return FollowedQuickFont() == nullptr;
}

template <typename Base>
const TQuickFont* TQuickControl<Base>::FollowedQuickFont() const {
    const auto* parent = dynamic_cast<const TQuickWinControl*>(this->Parent());
    return parent && this->ParentFont() ? parent->ExistingQuickFont() : nullptr;
}

template <typename Base>
void TQuickControl<Base>::TakeParentQuickFont() {
    if (const TQuickFont* followed = FollowedQuickFont(); followed && FQuickFont && !this->IsLoading()) {
        const TScopedValue inheriting(FInheritingFont, true);
        FQuickFont->AssignFont(*followed);
    }
}

template <typename Base>
void TQuickControl<Base>::QuickFontChanged(TObject*) {
    if (!this->IsLoading() && !FInheritingFont)
        this->SetParentFont(false);
    this->Perform(CM_FONTCHANGED);
}

template <typename Base>
void TQuickControl<Base>::Loaded() {
    Base::Loaded();
    if (!FQuickFont)
        return;
    if (this->ParentFont())
        this->Perform(CM_PARENTFONTCHANGED);
    else
        FQuickFont->SyncWithFont(&this->Font());
}

template <typename Base>
void TQuickControl<Base>::ChangeScale(int m, int d) {
    if (FQuickFont && !this->ParentFont())
        FQuickFont->SetHeight(static_cast<float>(double{FQuickFont->Height()} * m / d));
    Base::ChangeScale(m, d);
}

template <typename Base>
void TQuickControl<Base>::DropGesturesForFlicks() {
    TTouchManager& touch = this->Touch;
    if (touch.TabletOptions().Has(toFlickFallbackKeys)) {
        touch.InteractiveGestures = {};
        touch.InteractiveGestureOptions.Exclude(igoParentPassthrough);
    }
}

template <typename Base>
void TQuickControl<Base>::HandleMessage(TMessage& message) {
    Base::HandleMessage(message);
    if (message.Msg == CM_PARENTFONTCHANGED)
        TakeParentQuickFont();
    else if (message.Msg == CM_PARENTTABLETOPTIONSCHANGED)
        DropGesturesForFlicks();
}

template class TQuickControl<TControl>;
template class TQuickControl<TWinControl>;

} // namespace rb
