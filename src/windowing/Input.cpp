#include "windowing/Input.h"

#include "foundation/Desktop.h"
#include "runtime/WinGeometry.h"

namespace rb {
namespace {

struct TShiftSource {
    TShiftMember Member;
    WPARAM MouseKey;
    int VirtualKey;
};

constexpr TShiftSource ShiftSources[] = {
    {ssShift, MK_SHIFT, VK_SHIFT},     {ssCtrl, MK_CONTROL, VK_CONTROL},   {ssLeft, MK_LBUTTON, VK_LBUTTON},
    {ssRight, MK_RBUTTON, VK_RBUTTON}, {ssMiddle, MK_MBUTTON, VK_MBUTTON},
};

constexpr LPARAM AltKeyData = 1 << 29;

// The extra information of a mouse message that Windows made from a pen or a finger.
constexpr DWORD PointerSignatureMask = 0xFFFFFF00;
constexpr DWORD PointerSignature = 0xFF515700;
constexpr DWORD PointerIsTouch = 0x80;
constexpr DWORD PointerCursorMask = 0x7F;
constexpr DWORD PenOtherEndCursor = 2;

} // namespace

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState shift;
    for (const TShiftSource& source : ShiftSources)
        shift.Put(source.Member, keys & source.MouseKey);
    shift.Put(ssAlt, IsKeyDown(VK_MENU));
    shift.Put(ssTouch, keys & MouseKeyTouch);
    shift.Put(ssPen, keys & MouseKeyPen);
    shift.Put(ssCommand, (keys & MouseKeyPen) && (keys & MouseKeyPenCommand));
    return shift;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
    TShiftState shift;
    shift.Put(ssShift, IsKeyDown(VK_SHIFT));
    shift.Put(ssCtrl, IsKeyDown(VK_CONTROL));
    shift.Put(ssAlt, keyData & AltKeyData);
    return shift;
}

TShiftState KeyboardStateToShiftState() {
    TShiftState shift;
    for (const TShiftSource& source : ShiftSources)
        shift.Put(source.Member, IsKeyDown(source.VirtualKey));
    shift.Put(ssAlt, IsKeyDown(VK_MENU));
    return shift;
}

TShiftState MouseOriginToShiftState() {
    const auto info = static_cast<DWORD>(GetMessageExtraInfo());
    if ((info & PointerSignatureMask) != PointerSignature)
        return {};
    if (info & PointerIsTouch)
        return {ssTouch};
    return (info & PointerCursorMask) == PenOtherEndCursor ? TShiftState{ssPen, ssCommand} : TShiftState{ssPen};
}

TPoint MouseCursorPos() {
    TPoint point;
    GetCursorPos(AsWin(point));
    return point;
}

int WheelScrollLines() {
    int lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines;
}

} // namespace rb
