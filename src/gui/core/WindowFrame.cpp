#include "gui/core/WindowFrame.h"

#include "gui/core/Regions.h"
#include "runtime/WinGeometry.h"

namespace rb {
namespace {

/// DCX_USESTYLE, which the Windows headers leave out: clip as the window's styles say.
constexpr DWORD UseWindowStyle = 0x10000;

} // namespace

void InsetClientArea(TMessage& message, const TRect& frame) {
    // With either form of the message, LParam starts with the proposed rectangle.
    RECT& client = *message.LParamAs<RECT>();
    client.left += frame.Left;
    client.top += frame.Top;
    client.right = std::max(client.left, client.right - frame.Right);
    client.bottom = std::max(client.top, client.bottom - frame.Bottom);
    message.Result = 0;
}

TFrameDC::TFrameDC(HWND window, HRGN updateRegion)
    : FWindow(window), FDC(window ? GetDCEx(window, nullptr, DCX_WINDOW | UseWindowStyle) : nullptr) {
    if (!FDC)
        return;
    TRect onScreen;
    TRect client;
    GetWindowRect(window, AsWin(onScreen));
    GetClientRect(window, AsWin(client));
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const TPoint toWindow = Opposite(onScreen.TopLeft());
    FWindowRect = MovedRect(onScreen, toWindow);

    const TRegionHandle frame = MakeRegion(onScreen);
    CombineRgn(frame.get(), frame.get(), MakeRegion(client).get(), RGN_DIFF);
    if (reinterpret_cast<std::uintptr_t>(updateRegion) > 1)
        CombineRgn(frame.get(), frame.get(), updateRegion, RGN_AND);
    OffsetRegion(frame.get(), toWindow);
    IntersectClip(FDC, frame.get());
}

TFrameDC::~TFrameDC() {
    if (FDC)
        ReleaseDC(FWindow, FDC);
}

bool TFrameDC::NeedsPainting() const {
    return FDC && !RectIsEmpty(ClipBoxOf(FDC));
}

} // namespace rb
