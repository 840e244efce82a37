#include "plugin/model/PluginFileInfo.h"

#include "runtime/Text.h"

#include <algorithm>
#include <array>

namespace rb {

TGuid TPluginFileInfo::GetClassID() {
    if (IsVST2Class(PlugClass) && UniqueID != 0 && ClassID.IsNull() && !Name.empty())
        ClassID = VST2IDToClassID(Name, UniqueID, false);
    return ClassID;
}

bool TPluginFileInfo::Matches(const TPluginFileInfo& other, int mask) const {
    return (!(mask & MatchFamily) || EffectPlugClass(PlugClass) == EffectPlugClass(other.PlugClass)) &&
           (!(mask & MatchFileName) || SameText(FileName, other.FileName)) &&
           (!(mask & MatchIDs) || (UniqueID == other.UniqueID && ClassID == other.ClassID)) &&
           (!(mask & MatchBitSize) || BitSize == other.BitSize) && (!(mask & MatchName) || SameText(Name, other.Name));
}

// In the order of its text form, the id spells "VST" or "VSE", the unique id and nine letters of the name.
TGuid VST2IDToClassID(std::wstring_view name, std::int32_t uniqueID, bool controller) {
    std::array<std::uint8_t, 9> letters{};
    std::ranges::transform(LowerCase(name.substr(0, letters.size())), letters.begin(),
                           [](wchar_t letter) { return static_cast<std::uint8_t>(letter); });

    const auto id = static_cast<std::uint32_t>(uniqueID);
    TGuid classID;
    classID.Data1 = 'V' << 24 | 'S' << 16 | (controller ? 'E' : 'T') << 8 | id >> 24;
    classID.Data2 = static_cast<std::uint16_t>(id >> 8);
    classID.Data3 = static_cast<std::uint16_t>(id << 8 | letters[0]);
    std::copy(letters.begin() + 1, letters.end(), classID.Data4.begin());
    return classID;
}

} // namespace rb
