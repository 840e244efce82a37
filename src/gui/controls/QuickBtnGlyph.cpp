// The button's glyph: whose it is, how large, where it goes, and how its frames are blended.

#include "graphics/bitmap/DIBmpList.h"
#include "graphics/bitmap/TempDIBs.h"
#include "gui/controls/QuickBtn.h"
#include "gui/core/ControlTools.h"
#include "gui/core/Regions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb {
namespace {

constexpr int MaxByteAlpha = 255;
// UpdateGlyphLayout raises a strip with fewer bits per pixel to this depth before its frames are
// blended.
constexpr int LeastBlendBitCount = 24;
constexpr int ComposeOver = 0;

/// The two frames between which an effect blends, and where they go.
struct TFrameBlend {
    // Strip and Dest are references, so a TFrameBlend must not outlive the DrawGlyph call that
    // fills it. Base and Target are rectangles inside the strip, while At is a point in Dest.
    TDIBmp& Strip;
    TRect Base;
    TRect Target;
    TDIB& Dest;
    TPoint At;
};

/// The weight of the target frame runs from 0 to FullAlpha.
void CrossFadeAlphaStrip(const TFrameBlend& blend, int weight) {
    const auto& [strip, base, target, dest, at] = blend;
    // At either end one frame is enough, so it goes straight to the destination without a
    // temporary bitmap.
    if (weight <= 0 || weight >= FullAlpha) {
        strip.BlendRectRows(dest, at.X, at.Y, weight <= 0 ? base : target, FullAlpha);
        return;
    }
    // One frame laid over the other would let the lower show through the upper's transparent parts.
    const TTempDIB mixed(GetTempDIB(base.Width(), base.Height(), true));
    const TRect whole{0, 0, base.Width(), base.Height()};
    // Both frames come from the same strip and are mixed in the temporary bitmap, whose own
    // coordinates start at 0, 0. If composing fails, nothing is drawn.
    if (strip.AlphaCompose(strip, base.Left, base.Top, *mixed, 0, 0, target, ComposeOver, weight, MaxByteAlpha))
        mixed->BlendRectRows(dest, at.X, at.Y, whole, FullAlpha);
}

// The base can be copied and the target laid over it because no pixel here is transparent. At full
// weight the target alone is copied, and at zero the base alone.
void CrossFadeOpaqueStrip(const TFrameBlend& blend, int weight) {
    const auto& [strip, base, target, dest, at] = blend;
    strip.CopyRectTo(dest, at.X, at.Y, weight < FullAlpha ? base : target);
    if (weight > 0 && weight < FullAlpha)
        strip.BlendRectTo(dest, at.X, at.Y, target, weight);
}

/// One hump of a sine, which travels through the rows and grows as the fraction rises.
int SweepAlpha(int row, int rowCount, double fraction) {
    // The hump enters at the bottom and climbs. At fraction 0.5 the phase is 1.25 * row / rowCount
    // - 0.5, so the rows above 40 % of the height stay at 0 and the peak (phase 0.5) lies at 80 %.
    // At fraction 1 the peak has risen to 20 %.
    const double phase = std::clamp(row * 1.25 / rowCount - (1 - fraction) * 1.5 + 0.25, 0.0, 1.0);
    // 3 to the power of the sine, less 1, runs from 0 to 2, and the factor 0.5 brings that to 0 to
    // 1. The peak is therefore fraction * 255.
    return Round((std::pow(3, std::sin(phase * std::numbers::pi)) - 1) * fraction * 0.5 * MaxByteAlpha);
}

void SweepRows(const TFrameBlend& blend, double fraction) {
    const auto& [strip, base, target, dest, at] = blend;
    strip.CopyRectTo(dest, at.X, at.Y, base);
    if (fraction <= 0)
        return;
    // Rows are counted from 0 to Bottom, which takes it that a frame begins at the top row of the
    // strip.
    for (int y = 0; y < target.Bottom; ++y) {
        const TRect row{target.Left, y, target.Right, y + 1};
        const int alpha = SweepAlpha(y, target.Bottom, fraction);
        if (alpha >= MaxByteAlpha)
            strip.CopyRectTo(dest, at.X, at.Y + y, row);
        else if (alpha > 0)
            strip.BlendRectTo(dest, at.X, at.Y + y, row, alpha);
    }
}

// For these types the effect level mixes two frames. For the others DrawGlyph picks a single frame
// from the button's state.
bool BlendsFrames(TFXType type) {
    return type == FX_Blend || type == FX_HRasterBlend;
}

} // namespace

// The order decides who wins: the list, then the button's own strip, then the borrowed one. A
// borrowed strip is held weakly, so the result is null once its owner has dropped it, and the raw
// pointer should be used at once and not stored.
TDIBmp* TCustomQuickBtn::ExistingGlyph() const {
    if (FGlyphList)
        return &FGlyphList->Glyph();
    return FOwnGlyph ? FOwnGlyph.get() : FSourceGlyph.lock().get();
}

TDIBmp& TCustomQuickBtn::Glyph() {
    if (TDIBmp* glyph = ExistingGlyph())
        return *glyph;
    FOwnGlyph = std::make_shared<TDIBmp>();
    // Later edits of the strip reach UpdateGlyphLayout through this handler, which keeps the frame
    // offsets and the size in step with the picture.
    FOwnGlyph->OnChange = Bind<&TCustomQuickBtn::GlyphChanged>(this);
    return *FOwnGlyph;
}

void TCustomQuickBtn::SetGlyph(const TDIBmp* glyph) {
    if (TDIBmp* existing = ExistingGlyph())
        existing->Assign(glyph);
}

void TCustomQuickBtn::GlyphChanged(TObject*) {
    UpdateGlyphLayout();
}

// Drops all three sources, so ExistingGlyph returns null until one is set again. Buttons that
// borrowed the own strip hold it weakly and do not keep it alive.
void TCustomQuickBtn::ReleaseGlyph() {
    FOwnGlyph.reset();
    FSourceGlyph.reset();
    FGlyphList = nullptr;
}

int TCustomQuickBtn::NumGlyphs() const {
    const TDIBmp* glyph = ExistingGlyph();
    return glyph ? glyph->FrameCount() : 1;
}

// Changes the frame count of an own strip only; a borrowed strip or one from a list keeps its
// count, as other buttons may use it.
void TCustomQuickBtn::SetNumGlyphs(int count) {
    if (FOwnGlyph)
        FOwnGlyph->SetILCount(count);
    Invalidate();
}

TDIBmpList* TCustomQuickBtn::BmpList() const {
    return FBmpList;
}

void TCustomQuickBtn::SetBmpList(TDIBmpList* list) {
    FBmpList = list;
    // At design time the list is merely remembered and the glyph stays as it is.
    if (IsDesigning())
        return;
    // This has to come before the assignment below, because ReleaseGlyph also clears FGlyphList.
    // With a null list the button ends up without a glyph.
    ReleaseGlyph();
    FGlyphList = list;
    UpdateGlyphLayout();
}

void TCustomQuickBtn::SetILIndex(int index) {
    if (std::exchange(FILIndex, index) != index)
        Invalidate();
}

// Follows SourceButton to the end of the chain and borrows from the last button: with A pointing
// to B and B to C, A takes the glyph of C. The last one has no source itself, so its own strip and
// its list are the only candidates.
void TCustomQuickBtn::ResolveSourceButton() {
    std::vector<const TCustomQuickBtn*> chain{this};
    while (const TCustomQuickBtn* next = chain.back()->SourceButton) {
        // A ring has no last button to borrow from.
        if (std::ranges::find(chain, next) != chain.end())
            return;
        chain.push_back(next);
    }
    const TCustomQuickBtn& source = *chain.back();
    if (&source == this)
        return;

    // An own strip or a list left in place would win over the borrowed strip in ExistingGlyph.
    ReleaseGlyph();
    FSourceGlyph = source.FOwnGlyph;
    FGlyphList = source.FGlyphList;
    FGlyphSize = source.FGlyphSize;
    // Frame offsets count from FILIndex, so they are taken over only when both buttons start at
    // the same frame.
    if (source.FILIndex == FILIndex)
        FFrames = source.FFrames;
}

void TCustomQuickBtn::RescaleGlyph() {
    if (FBmpList) {
        FBmpList->SetPPI(Metrics().PPI, 0);
        // Setting the same list again picks up its glyph anew and repeats the layout at the new
        // density.
        SetBmpList(FBmpList);
    } else if (TDIBmp* glyph = ExistingGlyph()) {
        glyph->SetPPI(Metrics().PPI, 0);
        // A borrowed strip tells only its owner, and one that has the density already tells nobody.
        MeasureGlyph();
    }
}

void TCustomQuickBtn::MeasureGlyph() {
    const TDIBmp* glyph = ExistingGlyph();
    if (!glyph || glyph->Empty())
        return;
    const int stripPPI = glyph->PPI > 0 ? glyph->PPI : BasePPI;
    // Multiplying before dividing keeps the fraction: a frame 16 wide in a 96 PPI strip becomes 16
    // * 144 / 96 = 24 at 144 PPI. A strip without a density counts as BasePPI.
    FGlyphSize = {glyph->FrameWidth() * Metrics().PPI / stripPPI, glyph->Height() * Metrics().PPI / stripPPI};
}

void TCustomQuickBtn::UpdateGlyphLayout() {
    int last = 0;
    const auto frameFor = [&](TTransBtnOption option) { return FOptions.Has(option) ? ++last : 0; };
    // Each option that is set takes the next offset, and 0 means that the frame is absent. With
    // only the down and the hover frame the result is Down 1, Disabled 0, Over 2. The braces
    // evaluate from left to right, which fixes the order of the frames in the strip.
    FFrames = {frameFor(tbHasDownGlyph), frameFor(tbHasDisabledGlyph), frameFor(tbHasOnOverGlyph)};
    if (FFrames.Down == 0)
        FFrames.Down = FFrames.Over;

    if (TDIBmp* glyph = ExistingGlyph(); glyph && !glyph->Empty()) {
        MeasureGlyph();
        if (!IsDesigning() && BlendsFrames(FFXType) && glyph->BitCount() < LeastBlendBitCount)
            glyph->SetBitCount(LeastBlendBitCount);
        if (FStyle == FS_Bitmap && FOptions.Has(tbAutoSize))
            SetBoundsKeepAnchors(*this, Left(), Top(), GlyphWidth(), GlyphHeight());
    }
    // Trimming depends on the glyph's size and the button's bounds, so it follows the measuring
    // and resizing above.
    TrimToGlyph();
    Invalidate();
}

void TCustomQuickBtn::TrimToGlyph() {
    const bool onlyTransparent = FOptions.Has(tbTransparent) && !FOptions.HasAny({tbShowPressed, tbBorder});
    const bool frameless = FStyle == FS_Bitmap || FStyle == FS_Transparent || FStyle == FS_VectorTransparent;
    if (IsDesigning() || !onlyTransparent || !frameless || !Caption().empty())
        return;
    TRect glyph = GlyphRect(GetClientRect());
    glyph.Right = std::min(glyph.Right, Width());
    glyph.Bottom = std::min(glyph.Bottom, Height());
    if (RectIsEmpty(glyph))
        return;

    // Without tbTransparent a later call returns at the first test, so the button is not trimmed
    // again on each layout.
    FOptions.Exclude(tbTransparent);
    SetStyle(FS_Bitmap);
    // The glyph now covers the button, but one with alpha still needs what lies beneath.
    SetTransparent(ExistingGlyph() && ExistingGlyph()->DrawMode == dmAlphaBlend);
    // The mouse keeps the whole former area.
    PaintRect = MovedRect(ClientRectOf(*this), {-glyph.Left, -glyph.Top});
    FAutoTrimmed = true;
    // The bounds change last, since PaintRect above is built from the old size. A 16 by 16 glyph
    // centred in a 100 by 30 button lies at 42, 7: the button shrinks to 16 by 16 there, and
    // PaintRect becomes -42, -7, 58, 23.
    SetBoundsKeepAnchors(*this, Left() + glyph.Left, Top() + glyph.Top, glyph.Width(), glyph.Height());
}

// Starts centred on both axes, then the caption's alignment replaces one of them. In a 100 by 30
// rectangle with a 16 by 16 glyph and a spacing of 4, ttaLeft gives left 100 - 16 - 4 = 80 and
// keeps top 7. A glyph larger than the rectangle sticks out of it.
TRect TCustomQuickBtn::GlyphRect(const TRect& rect) const {
    int left = rect.Left + (rect.Width() - GlyphWidth()) / 2;
    int top = rect.Top + (rect.Height() - GlyphHeight()) / 2;
    // The glyph keeps to the side opposite the caption.
    switch (FTextAlign) {
    case ttaTopLeft:
    case ttaTop:
    case ttaTopRight:
        top = rect.Bottom - GlyphHeight() - FSpacing;
        break;
    case ttaBottomRight:
    case ttaBottom:
    case ttaBottomLeft:
        top = rect.Top + FSpacing;
        break;
    case ttaLeft:
    case ttaBitmapLeft:
        left = rect.Right - GlyphWidth() - FSpacing;
        break;
    case ttaRight:
    case ttaBitmapRight:
        left = rect.Left + FSpacing;
        break;
    default:
        break;
    }
    return TRect::FromBounds(left, top, GlyphWidth(), GlyphHeight());
}

void TCustomQuickBtn::DrawGlyph(const TRect& rect) {
    TDIBmp* strip = ExistingGlyph();
    TDIB* dib = QuickCanvas().DIB;
    if (!strip || strip->Empty() || !dib)
        return;
    // A strip that is too short for the options shows the plain frame in place of those that it lacks.
    const auto exists = [&](int offset) { return offset != 0 && FILIndex + offset < strip->FrameCount(); };
    const auto frame = [&](int offset) {
        const TRect whole = strip->GetFrameRect(FILIndex + (exists(offset) ? offset : 0));
        // Cuts the frame to the size of the target rectangle, so that an oversized glyph loses its
        // right and bottom part instead of running on.
        return ClippedRect(whole, TRect::FromBounds(whole.Left, whole.Top, rect.Width(), rect.Height()));
    };
    const bool disabledFrame = !Enabled() && exists(FFrames.Disabled);

    if (!BlendsFrames(FFXType)) {
        // Down takes precedence over hover, and offset 0 is the plain frame.
        const int enabledFrame = FDown ? FFrames.Down : FHover ? FFrames.Over : 0;
        strip->DrawRectTo(*dib, rect.Left, rect.Top, frame(disabledFrame ? FFrames.Disabled : enabledFrame));
        return;
    }
    const TFrameBlend blend{*strip, frame(0), frame(disabledFrame ? FFrames.Disabled : FFrames.Down), *dib,
                            rect.TopLeft()};
    // A disabled button shows its disabled frame as the target at full level, whatever level the
    // animation has reached. If that frame is missing, the button is drawn like an enabled one.
    const int level = disabledFrame ? FullFXLevel : FFXLevel;
    if (FFXType == FX_HRasterBlend)
        SweepRows(blend, static_cast<double>(level) / FullFXLevel);
    else if (strip->DrawMode == dmAlphaBlend)
        CrossFadeAlphaStrip(blend, level * FullAlpha / FullFXLevel);
    else
        CrossFadeOpaqueStrip(blend, level * FullAlpha / FullFXLevel);
}

} // namespace rb
