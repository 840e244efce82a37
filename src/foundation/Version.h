#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Version numbers, and the version resources of modules. What cannot be read is empty.

namespace rb {

struct TVersionWords {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;

    bool operator==(const TVersionWords&) const = default;
};

/// Up to four numbers between dots, each cut to 16 bits. A part that is missing or not a number is 0.
TVersionWords ParseVersionWords(std::wstring_view text);

/// Major and minor, then release and build as far as they are not 0: "7" gives "7.0", "2.1.5.0" gives "2.1.5".
std::wstring FormatVersionWords(std::wstring_view text);

enum class TVersionValue {
    CompanyName = 1,
    FileDescription,
    FileVersion,
    InternalName,
    LegalCopyright,
    LegalTradeMarks,
    OriginalFilename,
    ProductName,
    ProductVersion,
    Comments,
};

/// The text in the first language that the resource lists.
std::wstring GetFileVersionValue(std::wstring_view fileName, TVersionValue value);

// Flags of GetFileVersionText.
constexpr int VersionFormatted = 1;  ///< Passed through FormatVersionWords.
constexpr int VersionNormalized = 2; ///< "1, 2, 3, 4" first becomes "1.2.3.4".

std::wstring GetFileVersionText(std::wstring_view fileName, int flags);

} // namespace rb
