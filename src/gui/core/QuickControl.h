#pragma once

#include "gui/core/ControlMetrics.h"
#include "gui/core/QuickCanvas.h"
#include "windowing/WinControl.h"

namespace rb {

class TQuickFont;

/// For InvalidateRect: all that there is.
constexpr TRect WholeRange{-0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF};

/// What the toolkit adds to both kinds of control, TControl and TWinControl: quick flags, a vector font that can follow
/// the parent's, and display metrics. Freeing the control removes its frame callbacks. GUI thread only.
template <typename Base>
class TQuickControl : public Base, public IQuickControl {
public:
    ~TQuickControl() override;

    TQuickFlags QuickFlags() const final { return FQuickFlags; }
    /// Keeps csOpaque and csQuickTransparent in step with the Transparent flag.
    void SetQuickFlags(TQuickFlags flags) override;

    bool NoFlicker() const { return FQuickFlags.Has(TQuickFlag::NoFlicker); }
    void SetNoFlicker(bool on) { SetQuickFlag(TQuickFlag::NoFlicker, on); }
    bool Transparent() const { return FQuickFlags.Has(TQuickFlag::Transparent); }
    void SetTransparent(bool on) { SetQuickFlag(TQuickFlag::Transparent, on); }
    bool NoScroll() const { return FQuickFlags.Has(TQuickFlag::NoScroll); }
    void SetNoScroll(bool on) { SetQuickFlag(TQuickFlag::NoScroll, on); }
    bool Solid() const { return FQuickFlags.Has(TQuickFlag::Solid); }

    /// Created on first use. Changing it ends ParentFont and sends CM_FONTCHANGED.
    TQuickFont& QuickFont();
    TQuickFont* ExistingQuickFont() const { return FQuickFont.get(); }
    virtual void SetQuickFont(const TQuickFont& font);
    /// Gives the control a font of its own: the named preset, in one colour.
    void UseFontPreset(std::wstring_view preset, TColor color);
    /// False while the font is only a copy of the parent's.
    bool IsQuickFontStored() const;

    /// Every length that the control draws or lays out goes through these.
    const TDispMetrics& Metrics() const { return GetControlMetrics(*this); }

    void ChangeScale(int m, int d) override;

protected:
    TQuickControl(TComponent* owner, TQuickFlags flags);

    void BeforeDestruction() override;
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

private:
    const TQuickFont* FollowedQuickFont() const;
    void TakeParentQuickFont();
    void QuickFontChanged(TObject* font);
    void DropGesturesForFlicks();

    TQuickFlags FQuickFlags;
    std::unique_ptr<TQuickFont> FQuickFont;
    bool FInheritingFont = false;
};

extern template class TQuickControl<TControl>;
extern template class TQuickControl<TWinControl>;

} // namespace rb
