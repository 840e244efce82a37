#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

// Bits of TFontRecord::Style.
constexpr std::uint8_t InstalledBold = 1;
constexpr std::uint8_t InstalledItalic = 2;
constexpr std::uint8_t InstalledUnderline = 4;
constexpr std::uint8_t InstalledStrikeout = 8;

/// One style of an outline font that Windows knows.
struct TFontRecord {
    std::wstring Name;     ///< the family
    std::wstring FileName; ///< usually without a folder
    std::uint8_t Style = 0;

    bool operator==(const TFontRecord&) const = default;
};
using TFontArray = std::vector<TFontRecord>;

/// Read from the registry once, at start-up.
const TFontArray& InstalledFonts();
void LoadInstalledFonts();
void FreeInstalledFonts();

enum class TFontMatch { None, Exact, NearestStyle };

struct TFoundFont {
    TFontMatch Match = TFontMatch::None;
    std::wstring FileName;
    std::uint8_t Style = 0;
};

/// The file of the family called exactly `name`, in the style asked for or the nearest one.
TFoundFont FindInstalledFontFile(std::wstring_view name, std::uint8_t style);

/// Removes the first `part` from `text`; false when there is none.
bool RemoveSubstring(std::wstring& text, std::wstring_view part);

} // namespace rb
