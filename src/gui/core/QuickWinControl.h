#pragma once

#include "gui/core/DimLevel.h"
#include "gui/core/QuickControl.h"

namespace rb {

class TStringList;

/// A windowed control that keeps the paint list of its root up to date. Under a paint root its window serves only
/// input, focus and hit testing. It starts opaque and solid.
class TQuickWinControl : public TQuickControl<TWinControl> {
public:
    explicit TQuickWinControl(TComponent* owner);

    void SetQuickFlags(TQuickFlags flags) override;
    /// Brings the window's styles and touch registration in line with the quick flags.
    virtual void UpdateWindowStyles();

    void Invalidate() override { InvalidateRect(WholeRange); }
    void InvalidateRect(TRect rect);
    /// These leave out what the control's children hide.
    void InvalidateOwnRect(TRect rect);
    void InvalidateOwnSurface() { InvalidateOwnRect(WholeRange); }
    void Update() override;

    void SetBounds(int left, int top, int width, int height) override;
    TRect GetControlExtents() const override;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void AlignControls(TControl* changed, TRect& rect) override;
    void SetZOrderPosition(int position) override;

private:
    void ChildChanged(TControl& child, bool inserted);
};

/// The base of the toolkit's windowed controls that paint. A subclass draws into `QuickCanvas().DIB` in Paint.
class TQuickCustomControl : public TQuickWinControl {
public:
    explicit TQuickCustomControl(TComponent* owner);

    TQuickControlCanvasEx& QuickCanvas() const { return static_cast<TQuickControlCanvasEx&>(*Canvas()); }
    void PaintWindow(HDC dc) override;

    /// Fades the control, through frames when it is showing.
    bool ShowDisabled() const { return FDimLevel.IsOn(); }
    void SetShowDisabled(bool on);
    float DimLevel() const { return FDimLevel.Amount(); }

protected:
    void HandleMessage(TMessage& message) override;
    /// One frame of the disabled look.
    virtual void AnimateShowDisabled();
    /// The part of the control's own surface that attracts a finger: all of it for a solid touch target, else nothing.
    virtual TRect TouchTargetRect() const;

private:
    LRESULT TouchHitTest(const TMessage& message) const;

    TDimLevel FDimLevel;
};

/// `dropPoint` is in client coordinates.
using TOnDropFilesEvent = TMethod<void(TStringList& fileList, TPoint dropPoint)>;

/// The base of panels: a control that takes dropped files and fills its background at some opacity.
class TExtraQuickCustomControl : public TQuickCustomControl {
public:
    using TQuickCustomControl::TQuickCustomControl;

    /// Makes the control transparent, and solid or not.
    void SetSolidTransparent(bool solid);

    TOnDropFilesEvent OnDropFiles() const { return FOnDropFiles; }
    /// The window accepts files exactly while there is a handler.
    void SetOnDropFiles(TOnDropFilesEvent handler);

    int FillAlpha = OpaquePaintAlpha;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateWnd() override;

private:
    void DropFiles(const TMessage& message);

    TOnDropFilesEvent FOnDropFiles;
};

} // namespace rb
