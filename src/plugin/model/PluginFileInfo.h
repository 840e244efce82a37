#pragma once

#include "foundation/ExecutableHeader.h"
#include "plugin/model/PlugClass.h"
#include "runtime/Guid.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rb {

/// Stored in description files as one byte.
using TPluginFileScanFlags = std::uint8_t;
constexpr TPluginFileScanFlags ScanFlagVerified = 0x01;
constexpr TPluginFileScanFlags ScanFlagFailed = 0x02;
constexpr TPluginFileScanFlags ScanFlagKept = 0x04;
constexpr TPluginFileScanFlags ScanFlagNew = 0x08;

// What TPluginFileInfo::Matches compares.
constexpr int MatchFamily = 0x01;
constexpr int MatchFileName = 0x02;
constexpr int MatchIDs = 0x04;
constexpr int MatchBitSize = 0x08;
constexpr int MatchName = 0x10;
constexpr int MatchSameFile = MatchFamily | MatchFileName | MatchBitSize;

/// One plugin file of one format and bit size, as its format finds it and as the scanner completes it after loading
/// the plugin.
struct TPluginFileInfo {
    std::wstring Name;     ///< For display.
    std::wstring FileName; ///< The full path.
    TPlugClass PlugClass = pcVSTEffect;
    TPluginKind Kind = pkUndetermined;
    TBitSize BitSize = bitUnknown;
    std::int32_t UniqueID = 0; ///< The VST 2 id; 0 for none.
    TGuid ClassID{};
    double FileDate = 0; ///< Last written, in local time: days since 30 December 1899.
    std::int64_t FileSize = 0;
    std::wstring BaseName; ///< Without folder, extension and bitness suffix: what the files of one plugin share.
    TPluginFileScanFlags ScanFlags = 0;
    std::wstring VendorName;
    std::wstring Category;

    /// A VST 2 plugin with a name and an id, but no class id, first gets the one that VST2IDToClassID derives.
    TGuid GetClassID();

    /// Whether all that `mask` names is equal. Names compare without regard to case.
    bool Matches(const TPluginFileInfo& other, int mask) const;

    bool operator==(const TPluginFileInfo&) const = default;
};

/// The class id under which the VST 3 edition of a VST 2 plugin, or that edition's controller, is registered.
TGuid VST2IDToClassID(std::wstring_view name, std::int32_t uniqueID, bool controller);

} // namespace rb
