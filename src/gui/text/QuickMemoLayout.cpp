// The text editor's layout: text flags, line metrics, the character positions, the block cache, the caret's place and
// zooming.

#include "foundation/Numbers.h"
#include "foundation/Rects.h"
#include "graphics/text/QuickFont.h"
#include "gui/text/QuickMemo.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

constexpr double AlmostHalf = 0.49999999999999994;
constexpr float AlmostHalfF = 0.4999999701976776F;

/// A wrapping layout is at least this much wider than a vertical scroller.
constexpr int NarrowestWrap = 32;
/// How many lines a block of the cache holds, and the least height of one.
constexpr int LinesPerBlock = 4;
constexpr int LowestBlock = 4;
/// The gap before the fraction of a number.
constexpr wchar_t FractionGap = L'\uE5A0';
constexpr wchar_t DecimalSeparator = L'.';

constexpr float SmallestZoom = 8;
constexpr float LargestZoom = 32;

/// The caret is at least this thin a share of the line.
constexpr int CaretShare = 20;

/// A page of the vertical scroller, in lines.
constexpr int PageLines = 8;

} // namespace

void TQuickCustomMemo::UpdateTextFlags() {
    TTextFlags flags = tfNoPrefix;
    if (FAlignment == taRightJustify)
        flags |= tfRight;
    else if (FAlignment == taCenter)
        flags |= tfCenter;
    if (FOptions.Has(qmSingleLine)) {
        flags |= tfVCenter;
    } else if (FOptions.HasAny({qmWordBreak, qmCharBreak})) {
        flags |= FOptions.Has(qmWordBreak) ? tfWordBreak : tfCharBreak;
        if (FOptions.Has(qmFillWidth) && FEditMode != qmFull)
            flags |= tfJustify;
    }
    if (FEditMode == qmFull)
        flags |= tfEditing;
    FTextFlags = flags;
    UpdateLineMetrics();
    Reformat();
    ScrollCaretIntoView();
}

void TQuickCustomMemo::UpdateLineMetrics() {
    FLineHeight = std::max(1, QuickFont().LineHeight());
    FCaretWidth = std::max(FLineHeight / float{CaretShare}, Metrics().LineWidthF);
    if (FOptions.Has(qmSingleLine) && HandleAllocated())
        FLineHeight = std::max(1, ClientHeight() - 2 * TopMargin);
}

void TQuickCustomMemo::UpdateFontOffset() {
    TQuickFont& font = QuickFont();
    const double unscaled = font.LineHeightF();
    double offset = 0;
    const bool spaced = font.YSpacing != 1;
    const bool centred = FOptions.Has(qmAutoYOffset) && !FOptions.Has(qmSingleLine);
    if (spaced)
        offset = (font.LineHeight() - unscaled) / 2;
    if (centred)
        offset -= (font.CenteringOffset() - unscaled) / 2;
    if ((spaced || centred) && std::exchange(font.YOffset, Round(offset - AlmostHalf)) != font.YOffset)
        Invalidate();
}

bool TQuickCustomMemo::IsWrapping() const {
    return !FOptions.Has(qmSingleLine) && FOptions.HasAny({qmWordBreak, qmCharBreak});
}

TRect TQuickCustomMemo::LayoutRect() const {
    const TRect client = GetClientRect();
    TRect rect{client.Left + LeftMargin, client.Top + TopMargin, client.Right - LeftMargin, OpenTextEdge};
    rect.Right = std::max(rect.Right, rect.Left + VScrollerSize() + NarrowestWrap);
    if (!IsWrapping()) {
        rect.Right = OpenTextEdge;
        rect.Bottom = client.Bottom - TopMargin;
    }
    return rect;
}

std::wstring TQuickCustomMemo::DisplayText(bool forPainting) const {
    std::wstring text = FCurrent.Text;
    if (FOptions.Has(qmPassword)) {
        for (wchar_t& character : text)
            if (character > L' ')
                character = PasswordChar();
    } else if (forPainting && FOptions.Has(qmSingleLine) && FOptions.Has(qmNumerical) && ParseFloat(text)) {
        if (const std::size_t separator = text.find(DecimalSeparator); separator != text.npos)
            text.insert(separator, 1, FractionGap);
    }
    if (forPainting)
        OnGetDisplayText(const_cast<TQuickCustomMemo*>(this), text);
    text += L'\r';
    return text;
}

void TQuickCustomMemo::Reformat() {
    Invalidate();
    LayoutText();
}

// Lays the display text out into FCharPositions, and makes the scroll ranges fit.
void TQuickCustomMemo::LayoutText() {
    if (!HandleAllocated() || FLayingOut)
        return;
    // The ranges that it sets lay the scrollers out, which would lay the text out again.
    FLayingOut = true;
    const std::wstring text = DisplayText(false);
    TRect rect = LayoutRect();
    if (!IsWrapping() && FAlignment != taLeftJustify)
        rect.Right = std::max(GetClientRect().Right - LeftMargin, rect.Left + QuickFont().TextExtent(text).Width);
    TTextBox extent = LayOut(text, rect);
    if (IsWrapping() && ContentHeight(extent) > ClientHeight()) {
        rect.Right -= VScrollerSize();
        extent = LayOut(text, rect);
    }
    FLayoutRect = rect;
    const bool wrapping = IsWrapping();
    SetHMax(wrapping ? NoScroller : Round(extent.Right + AlmostHalf) + LeftMargin);
    SetVMax(FOptions.Has(qmSingleLine) ? NoScroller : ContentHeight(extent));
    FLayingOut = false;
    BuildBlockCache(text);
    UpdateCaret();
}

TTextBox TQuickCustomMemo::LayOut(const std::wstring& text, const TRect& rect) {
    TTextBox box = ToTextBox(rect);
    QuickFont().RenderText(text, FCharPositions, box, FTextFlags | tfMeasureLines);
    return box;
}

// The top of the end position is the bottom of the last line, since the display text ends with a line break.
int TQuickCustomMemo::ContentHeight(const TTextBox& extent) const {
    double bottom = Round(FCharPositions.back().Top);
    if (FEditMode != qmFull)
        bottom = std::min(bottom, extent.Bottom);
    return Round(bottom) + TopMargin;
}

// Remembers, every few lines, where the lines of the laid-out `text` start, so that painting can start there.
void TQuickCustomMemo::BuildBlockCache(const std::wstring& text) {
    FBlockCache.clear();
    if (FTextFlags & tfVerticalMask)
        return;
    FBlockHeight = std::max(LowestBlock, LinesPerBlock * FLineHeight);
    const int layoutTop = FLayoutRect.Top;
    const int blockCount = std::max(1, Round(FCharPositions.back().Top / FBlockHeight));
    FBlockCache.reserve(blockCount + 1);
    wchar_t lastOfRange[3] = {};
    const std::size_t length = std::min(FCharPositions.size() - 1, text.size());
    for (std::size_t i = 0; i < length; ++i) {
        const int block = Round(FCharPositions[i].Top / FBlockHeight);
        while (static_cast<int>(FBlockCache.size()) <= block) {
            std::wstring prefix;
            for (const wchar_t remembered : {lastOfRange[1], lastOfRange[2]})
                if (remembered)
                    prefix += remembered;
            FBlockCache.push_back({Round(FCharPositions[i].Top) - layoutTop, static_cast<int>(i), std::move(prefix)});
        }
        if (const int range = GlyphRangeOf(text[i]))
            lastOfRange[range] = text[i];
    }
}

// The part of the display text that reaches into the band from y0 to y1 of the content, and where to draw it:
// `offset` gets the top of its first line, relative to the layout's top. The cache holds places in the text as it was
// laid out, so a text that OnGetDisplayText has replaced is painted whole.
std::wstring TQuickCustomMemo::VisibleText(const std::wstring& text, int y0, int y1, int& offset) const {
    offset = 0;
    if (FBlockCache.empty() || !FUseBlockCache || (OnGetDisplayText && text != DisplayText(false)))
        return text;
    const int lastBlock = static_cast<int>(FBlockCache.size()) - 1;
    const int startBlock = std::min(Round((y0 - FLineHeight) / double(FBlockHeight)), lastBlock);
    std::size_t start = 0;
    std::wstring visible;
    if (startBlock >= 0) {
        const TBlockCache& block = FBlockCache[startBlock];
        offset = block.Top;
        visible = block.Prefix;
        start = block.FirstChar;
    }
    const int endBlock = Round((y1 + FLineHeight) / double(FBlockHeight)) + 1;
    const std::size_t end = endBlock <= lastBlock ? FBlockCache[endBlock].FirstChar : text.size();
    if (end > start)
        visible.append(text, start, end - start);
    return visible;
}

TPointF TQuickCustomMemo::CharPos(int index) const {
    if (FCharPositions.empty())
        return {float(LeftMargin), float(TopMargin)};
    const int last = static_cast<int>(FCharPositions.size()) - 1;
    index = std::max(index, 0);
    TPointF position;
    if (index < last) {
        position = {FCharPositions[index].Left, FCharPositions[index].Top};
    } else {
        const TQFCharPos& before = FCharPositions[std::max(last - 1, 0)];
        position = {before.Right, before.Top};
    }
    if (FOptions.Has(qmSingleLine))
        position.Y = float(TopMargin);
    return position;
}

int TQuickCustomMemo::CharIndexAt(int x, int y) const {
    if (FOptions.Has(qmSingleLine))
        y = FLineHeight / 2 + TopMargin;
    const float cx = float(x + HPos());
    const float cy = float(y + VPos());
    const int length = static_cast<int>(FCurrent.Text.size());
    if (FCharPositions.empty())
        return 0;

    int entry = static_cast<int>(FCharPositions.size()) - 1;
    while (entry > 0 && FCharPositions[entry].Top > cy)
        --entry;
    const float lineTop = FCharPositions[entry].Top;
    const std::wstring_view text = FCurrent.Text;
    for (; entry >= 0 && FCharPositions[entry].Top == lineTop; --entry) {
        const TQFCharPos& position = FCharPositions[entry];
        if ((position.Left + position.Right) * 0.5F < cx) {
            // Past the end of a line the caret stays before its break.
            const bool lineBreak = entry < length && text[entry] == L'\r';
            return std::clamp(lineBreak ? entry : entry + 1, 0, length);
        }
    }
    return std::clamp(entry + 1, 0, length);
}

void TQuickCustomMemo::UpdateCaret() {
    if (FEditMode == qmFull)
        SetCaretXY(CharPos(FCurrent.Caret));
}

void TQuickCustomMemo::SetCaretXY(TPointF position) {
    if (position == FCaretXY)
        return;
    InvalidateRect(CaretRect());
    FCaretXY = position;
    InvalidateRect(CaretRect());
    if (Focused())
        PlaceSystemCaret();
    FDesiredX = position.X;
}

TRect TQuickCustomMemo::CaretRect() const {
    if (FCaretXY.X == NoCaret)
        return {};
    const int top = Round(FCaretXY.Y);
    TRect rect{Round(FCaretXY.X - AlmostHalfF), top, Round(FCaretXY.X + FCaretWidth + AlmostHalfF), top + FLineHeight};
    OffsetRectBy(rect, -HPos(), -VPos());
    return rect;
}

void TQuickCustomMemo::ScrollCaretIntoView() {
    TPointF caret;
    if (FEditMode == qmFull) {
        UpdateCaret();
        caret = FCaretXY;
    } else {
        caret = CharPos(FCurrent.Caret);
    }
    if (caret.X == NoCaret)
        return;
    const int x = Round(caret.X);
    const int y = Round(caret.Y);
    ScrollRectIntoView({x - LeftMargin, y - TopMargin, x + FLineHeight / 2 + LeftMargin, y + FLineHeight + TopMargin});
}

void TQuickCustomMemo::UpdateScrollers() {
    TVectorPanel::UpdateScrollers();
    if (TNumBar* scroller = VScroller()) {
        scroller->SetLineSize(FLineHeight);
        scroller->SetPageSize(PageLines * FLineHeight);
    }
    if (FLayingOut)
        return;
    UpdateLineMetrics();
    Reformat();
}

void TQuickCustomMemo::ChangeScale(int m, int d) {
    LeftMargin = MulDivInt(LeftMargin, m, d);
    TopMargin = MulDivInt(TopMargin, m, d);
    TVectorPanel::ChangeScale(m, d);
}

void TQuickCustomMemo::Zoom(int amount, TPoint anchor) {
    if (FOptions.HasAny({qmSingleLine, qmNoZoom}))
        return;
    const int anchored = CharIndexAt(anchor.X, anchor.Y);
    TQuickFont& font = QuickFont();
    float size = amount >= ZoomAbsolute ? float(amount - ZoomAbsolute) : float(Round(font.Height()) + amount);
    size = size < SmallestZoom ? SmallestZoom : std::min(size, float(Metrics().Scaled(LargestZoom)));
    font.SetHeight(std::clamp(size, 1.0F, 1000.0F));
    UpdateFontOffset();
    UpdateLineMetrics();
    LayoutText();
    StopSmoothing();
    SetVPos(std::min(VMax(), std::max(0, Round(CharPos(anchored).Y) - anchor.Y)));
    StopSmoothing();
}

} // namespace rb
