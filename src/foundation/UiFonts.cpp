#include "foundation/UiFonts.h"

#include "runtime/Handles.h"
#include "runtime/Text.h"

namespace rb {
namespace {

constexpr std::wstring_view SegoeUi = L"Segoe UI";

TUiFonts ChosenFonts;

int CALLBACK NoteFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool IsFontInstalled(std::wstring_view face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    CopyText(wanted.lfFaceName, face);
    bool found = false;
    EnumFontFamiliesExW(TWindowDC(), &wanted, NoteFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

} // namespace

const TUiFonts& UiFonts() {
    return ChosenFonts;
}

TUiFonts ChooseUiFonts(bool hasSegoeUi) {
    if (hasSegoeUi)
        return {.FontName1 = SegoeUi, .FontName2 = SegoeUi, .FontFileBase = L"segoeui"};
    return {.EllipsisChar = L'-'};
}

void InitUiFonts() {
    ChosenFonts = ChooseUiFonts(IsFontInstalled(SegoeUi));
}

} // namespace rb
