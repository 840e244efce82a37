/*
 * Wraps GDI calls so that a failed creation raises instead of handing back a null handle, and a
 * finished object comes back in a handle that owns it.
 */
#include "windowing/drawing/Gdi.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"

namespace rb {

void RaiseCannotBeMade(std::wstring_view what) {
    throw EOutOfResources(Format(L"%s cannot be made", what));
}

TMemoryDC NewMemoryDC() {
    TMemoryDC dc(CreateCompatibleDC(nullptr));
    if (!dc)
        RaiseCannotBeMade(L"DIB");
    return dc;
}

TBitmapHandle NewDIBSection(HDC dc, const BITMAPINFO& format, std::uint8_t*& pixels) {
    void* memory = nullptr;
    TBitmapHandle section(CreateDIBSection(dc, &format, DIB_RGB_COLORS, &memory, nullptr, 0));
    if (!section)
        RaiseCannotBeMade(L"DIB");
    // Set only after success, so a raise leaves the caller's pointer alone. GDI frees this memory
    // together with the section.
    pixels = static_cast<std::uint8_t*>(memory);
    return section;
}

void AlphaBlendRect(HDC dest, const TRect& destRect, HDC source, const TRect& sourceRect, int alpha, bool perPixel) {
    // The cast keeps only the low byte, so an alpha of 256 would blend as 0.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), static_cast<BYTE>(perPixel ? AC_SRC_ALPHA : 0)};
    GdiAlphaBlend(dest, destRect.Left, destRect.Top, destRect.Width(), destRect.Height(), source, sourceRect.Left,
                  sourceRect.Top, sourceRect.Width(), sourceRect.Height(), blend);
}

} // namespace rb
