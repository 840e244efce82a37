// How entries come by unique names. Each asks for its own name and, as a second choice, for that of its file.

#include "catalogue/database/DatabaseNames.h"
#include "catalogue/database/PluginPresetList.h"
#include "foundation/FileNames.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

#include <list>

namespace rb {

namespace {

struct TPresetNames {
    std::wstring Name;
    std::wstring FileBasedName;
};

std::wstring SafeName(std::wstring_view text, bool is64BitOnly) {
    // A stored name comes back with the marker, and perhaps with a number behind that.
    if (!is64BitOnly || ContainsText(text, BitnessMarker))
        return SanitizeFileName(text);
    // With room for both, such a name is not cut when it comes back.
    constexpr std::size_t RoomForNumber = 6;
    return AddBitnessSuffix(SanitizeFileName(text, MaxSanitizedLength - BitnessMarker.size() - RoomForNumber), bit64);
}

TPresetNames GetPresetNames(const TPluginPresetInfo& entry) {
    const bool has64 = entry.BitSizeState(bit64) == TVerifiedAnswer::Yes;
    const bool isMarked =
        has64 && entry.BitSizeState(bit32) == TVerifiedAnswer::No && !IsNativeClass(entry.PreferredClass);
    const std::wstring file = FileNameWithoutExt(entry.GetFileName(entry.PreferredClass, has64 ? bit64 : bit32));
    return {SafeName(entry.Name, isMarked), SafeName(file.empty() ? entry.Name : file, isMarked)};
}

/// The names that have been claimed, in the order of claiming.
class TUsedNames {
public:
    /// May move an earlier entry to its second choice.
    std::wstring MakeUniquePresetName(TPluginPresetInfo& entry) {
        const TPresetNames names = GetPresetNames(entry);
        const std::wstring category = CategoryFolder(entry.PreferredClass, entry.EffectState(), entry.GeneratorState());
        do {
            const bool gotName = Claim(category, names.Name, entry);
            const bool gotFileBasedName = Claim(category, names.FileBasedName, entry);
            if (gotName || gotFileBasedName)
                return gotName ? names.Name : names.FileBasedName;
        } while (MakeHolderYield(category, names));

        for (int number = 2;; ++number) {
            if (std::wstring numbered = Format(L"%s_%d", names.Name, number); Claim(category, numbered, entry))
                return numbered;
        }
    }

private:
    struct TClaim {
        std::wstring Key;
        TPluginPresetInfo* Holder;
    };

    static std::wstring KeyOf(const std::wstring& category, const std::wstring& name) {
        return LowerCase(category + name);
    }

    bool Claim(const std::wstring& category, const std::wstring& name, TPluginPresetInfo& entry) {
        const auto [place, isFree] = FClaimOfKey.try_emplace(KeyOf(category, name));
        if (isFree)
            place->second = FClaims.insert(FClaims.end(), {place->first, &entry});
        return isFree;
    }

    /// Frees the second of the `wanted` names if its holder can do without it.
    bool MakeHolderYield(const std::wstring& category, const TPresetNames& wanted) {
        const auto claim = FClaimOfKey.at(KeyOf(category, wanted.FileBasedName));
        TPluginPresetInfo& holder = *claim->Holder;
        const std::wstring secondChoice = GetPresetNames(holder).FileBasedName;
        if (holder.Name == secondChoice)
            return false;

        const auto next = std::next(claim);
        const bool canMove =
            next != FClaims.end() && next->Holder == &holder && next->Key != KeyOf(category, wanted.Name);
        // Names that differ only in case are one claim, which the holder then needs.
        const bool isSpare = claim->Key == KeyOf(category, secondChoice) && !SameText(holder.Name, secondChoice);
        if (!canMove && !isSpare)
            return false;
        if (canMove)
            holder.Name = secondChoice;
        FClaimOfKey.erase(claim->Key);
        FClaims.erase(claim);
        return true;
    }

    std::list<TClaim> FClaims;
    std::unordered_map<std::wstring, std::list<TClaim>::iterator> FClaimOfKey;
};

} // namespace

void TPluginPresetList::CleanUpNames() {
    TUsedNames used;
    for (TPluginPresetInfo& entry : Entries)
        entry.Name = used.MakeUniquePresetName(entry);
}

} // namespace rb
