#pragma once

#include "gui/controls/WPOptions.h"
#include "gui/controls/Wallpaper.h"
#include "gui/core/QuickWinControl.h"

namespace rb {

/// The toolkit's panel: it holds controls on a nine-slice wallpaper or, without one, on its colour at FillAlpha.
class TWPControl : public TExtraQuickCustomControl {
public:
    explicit TWPControl(TComponent* owner);
    ~TWPControl() override;

    TDIBmp& WallPaper() const { return *FWallPaper; }
    /// Takes a copy.
    void SetWallPaper(const TDIBmp& bitmap);
    /// The margins of the nine slices.
    const TRect& Border() const { return FTiling.Border; }
    void SetBorder(const TRect& border) { FTiling.SetBorder(border); }
    /// The thickness of the window's frame on each side. It takes effect when the window is next created or sized.
    const TRect& WindowBorder() const { return FWindowBorder; }
    void SetWindowBorder(const TRect& border);

    void Paint() override;
    /// Also resamples the wallpaper to the panel's display metrics.
    void ChangeScale(int m, int d) override;

    TWPControlOptions Options;
    TNotifyEvent OnMove;
    /// Replaces the panel's own painting.
    TNotifyEvent OnPaint;

protected:
    void HandleMessage(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;

private:
    void WallPaperChanged(TObject* bitmap);
    void PrepareForSize(TSize size);

    std::unique_ptr<TDIBmp> FWallPaper;
    TWallpaperTiling FTiling;
    TRect FWindowBorder;
};

} // namespace rb
