#include "windowing/drawing/Canvas.h"

#include "runtime/Exceptions.h"
#include "runtime/WinGeometry.h"
#include "windowing/drawing/Gdi.h"
#include "windowing/drawing/Graphic.h"

namespace rb {
namespace {

template <typename Tool>
Tool& MadeOnDemand(std::unique_ptr<Tool>& tool) {
    if (!tool)
        tool = std::make_unique<Tool>();
    return *tool;
}

} // namespace

HDC TCanvas::Handle() {
    OnChanging(this);
    if (!FHandle)
        CreateHandle();
    if (!FHandle)
        throw EInvalidOperation(L"Canvas does not allow drawing");
    return FHandle;
}

TFont& TCanvas::Font() {
    return MadeOnDemand(FFont);
}

TPen& TCanvas::Pen() {
    return MadeOnDemand(FPen);
}

TBrush& TCanvas::Brush() {
    return MadeOnDemand(FBrush);
}

void TCanvas::FreeUnusedResources() {
    FFont.reset();
    FPen.reset();
    FBrush.reset();
}

TRect TCanvas::ClipRect() {
    TRect box;
    GetClipBox(Handle(), AsWin(box));
    return box;
}

TColor TCanvas::GetPixel(int x, int y) {
    return ::GetPixel(Handle(), x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    SetPixelV(Handle(), x, y, ColorToRGB(color));
}

void TCanvas::FillRect(const TRect& rect) {
    ::FillRect(Handle(), AsWin(rect), Brush().Handle());
}

void TCanvas::FrameRect(const TRect& rect) {
    ::FrameRect(Handle(), AsWin(rect), Brush().Handle());
}

void TCanvas::Line(TPoint from, TPoint to) {
    const HDC dc = Handle();
    const TSelectedObject pen(dc, Pen().Handle());
    const POINT ends[] = {ToWin(from), ToWin(to)};
    Polyline(dc, ends, std::size(ends));
}

void TCanvas::TextOut(int x, int y, std::wstring_view text) {
    const HDC dc = Handle();
    const TSelectedObject font(dc, Font().Handle());
    const COLORREF oldColor = SetTextColor(dc, ColorToRGB(Font().Color()));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColor);
}

TSize TCanvas::TextExtent(std::wstring_view text) {
    const HDC dc = Handle();
    const TSelectedObject font(dc, Font().Handle());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    if (!graphic.Empty())
        graphic.Draw(*this, TRect::FromBounds(x, y, graphic.Width(), graphic.Height()));
}

} // namespace rb
