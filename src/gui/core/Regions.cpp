#include "gui/core/Regions.h"

#include "runtime/WinGeometry.h"

#include <cstddef>

namespace rb {
namespace {

/// `kind` is one of GetRandomRgn's.
TRegionHandle ReadDCRegion(HDC dc, int kind) {
    TRegionHandle region = MakeRegion();
    return GetRandomRgn(dc, region.get(), kind) == 1 ? std::move(region) : nullptr;
}

constexpr int OwnClipRegion = 1;

TPoint ToDevice(HDC dc, TPoint point) {
    LPtoDP(dc, AsWin(point), 1);
    return point;
}

} // namespace

TRegionHandle MakeRegion(const TRect& rect) {
    return TRegionHandle(CreateRectRgnIndirect(AsWin(rect)));
}

void SetRegion(HRGN region, const TRect& rect) {
    SetRectRgn(region, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void OffsetRegion(HRGN region, TPoint distance) {
    if (region && distance != TPoint{})
        OffsetRgn(region, distance.X, distance.Y);
}

TRect RegionBounds(HRGN region) {
    TRect bounds;
    GetRgnBox(region, AsWin(bounds));
    return bounds;
}

std::vector<TRect> GetRegionRects(HRGN region) {
    // The header is as long as two rectangles, so the data can be read into the result itself.
    constexpr std::ptrdiff_t HeaderRects = sizeof(RGNDATAHEADER) / sizeof(TRect);
    static_assert(sizeof(RGNDATAHEADER) % sizeof(TRect) == 0);

    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<TRect> rects(size / sizeof(TRect));
    if (size <= sizeof(RGNDATAHEADER) || !GetRegionData(region, size, reinterpret_cast<RGNDATA*>(rects.data())))
        return {};
    rects.erase(rects.begin(), rects.begin() + HeaderRects);
    return rects;
}

TRegionHandle UpdateRegionOf(HWND window) {
    TRegionHandle region = MakeRegion();
    return GetUpdateRgn(window, region.get(), FALSE) > NULLREGION ? std::move(region) : nullptr;
}

TRegionHandle GetDCClipRegion(HDC dc, TPoint origin, bool system) {
    TRegionHandle region = ReadDCRegion(dc, system ? SYSRGN : OwnClipRegion);
    TPoint onScreen;
    if (region && (!system || GetDCOrgEx(dc, AsWin(onScreen))))
        OffsetRegion(region.get(), Opposite(ToDevice(dc, origin) + onScreen));
    return region;
}

TRect ClipBoxOf(HDC dc) {
    TRect box;
    return GetClipBox(dc, AsWin(box)) > NULLREGION ? box : TRect{};
}

void IntersectClip(HDC dc, const TRect& rect) {
    IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void IntersectClip(HDC dc, HRGN region) {
    const TPoint toDevice = ToDevice(dc, {});
    OffsetRegion(region, toDevice);
    ExtSelectClipRgn(dc, region, RGN_AND);
    OffsetRegion(region, Opposite(toDevice));
}

TSavedClip::TSavedClip(HDC dc) : FDC(dc), FClip(ReadDCRegion(dc, OwnClipRegion)) {
    GetWindowOrgEx(dc, AsWin(FWindowOrigin));
}

void TSavedClip::Restore() const {
    SelectClipRgn(FDC, FClip.get());
    MoveOriginTo({});
}

void TSavedClip::MoveOriginTo(TPoint origin) const {
    SetWindowOrgEx(FDC, FWindowOrigin.X - origin.X, FWindowOrigin.Y - origin.Y, nullptr);
}

} // namespace rb
