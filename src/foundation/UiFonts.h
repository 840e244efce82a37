#pragma once

#include <string_view>

namespace rb {

/// The default faces of the user interface, chosen at start-up from the fonts that are installed.
struct TUiFonts {
    std::wstring_view FontName1 = L"Arial";
    std::wstring_view FontName2 = L"Tahoma";
    std::wstring_view FontName3 = L"Trebuchet MS";
    std::wstring_view FontName4 = L"Calibri";
    std::wstring_view FontFileBase = L"arial"; ///< The start of the file names of FontName1.
    wchar_t EllipsisChar = L'\u22EF';
};

const TUiFonts& UiFonts();

TUiFonts ChooseUiFonts(bool hasSegoeUi);

void InitUiFonts();

} // namespace rb
