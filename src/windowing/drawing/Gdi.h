#pragma once

#include "runtime/Geometry.h"
#include "runtime/Handles.h"

#include <cstdint>
#include <string_view>

namespace rb {

/// Keeps a pen, brush, font or bitmap selected into a device context for a scope.
class [[nodiscard]] TSelectedObject {
public:
    TSelectedObject(HDC dc, HGDIOBJ object) : FDC(dc), FPrevious(SelectObject(dc, object)) {}
    TSelectedObject(const TSelectedObject&) = delete;
    TSelectedObject& operator=(const TSelectedObject&) = delete;
    ~TSelectedObject() { SelectObject(FDC, FPrevious); }

private:
    HDC FDC;
    HGDIOBJ FPrevious;
};

/// Raises EOutOfResources with "<what> cannot be made".
[[noreturn]] void RaiseCannotBeMade(std::wstring_view what);

/// A memory device context that is compatible with the screen. Raises EOutOfResources.
TMemoryDC NewMemoryDC();

/// A DIB section of the given format; `pixels` receives its memory. Raises EOutOfResources.
TBitmapHandle NewDIBSection(HDC dc, const BITMAPINFO& format, std::uint8_t*& pixels);

/// Source-over with a constant alpha (0..255) and, when asked for, the premultiplied alpha of each source pixel.
void AlphaBlendRect(HDC dest, const TRect& destRect, HDC source, const TRect& sourceRect, int alpha, bool perPixel);

} // namespace rb
