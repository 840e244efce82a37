/*
 * Keeps the files of an entry in a map from slot number to file and answers questions by walking
 * it. FamilyPlaces gives a plugin family its slots and its rank; a file added to a taken slot
 * replaces the one there. AddFile also works out PreferredClass, on which the preferred file, the
 * effect and generator answers and part of the labels depend. The removing methods and UpdateFiles
 * leave PreferredClass as it was. FindFile returns pointers into the map, so they end with the
 * file they point to.
 */
#include "catalogue/database/PluginPresetInfo.h"

#include "foundation/FileNames.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <vector>

namespace rb {

namespace {

constexpr int SharedSlot = -1;

struct TFamilyPlace {
    TPlugClass Family;
    int Slot;
    int Slot64;
    int Rank;
};

// The slots set the order of a walk: the shared slot -1, then native, VST 2, VST 3 and AudioUnit.
// Rank is a separate order, in which VST 3 beats VST 2 although its slots come later.
constexpr TFamilyPlace FamilyPlaces[] = {
    {pcNativeEffect, 0, 1, MaxInt},
    {pcVST3Effect, 4, 5, MaxInt - 1},
    {pcVSTEffect, 2, 3, MaxInt - 2},
    {pcAudioUnitEffect, SharedSlot, 6, MaxInt - 3},
    {pcDirectXEffect, SharedSlot, SharedSlot, 1},
};

TFamilyPlace PlaceOf(TPlugClass plugClass) {
    // The lookup goes by the effect class of the family, so one row serves its generator too. A
    // class without a row gets the shared slot and rank 0.
    const auto place = std::ranges::find(FamilyPlaces, EffectPlugClass(plugClass), &TFamilyPlace::Family);
    return place == std::end(FamilyPlaces) ? TFamilyPlace{plugClass, SharedSlot, SharedSlot, 0} : *place;
}

} // namespace

int PresetFileSlot(TPlugClass plugClass, TBitSize bitSize) {
    const TFamilyPlace place = PlaceOf(static_cast<TPlugClass>(static_cast<std::int8_t>(plugClass)));
    // Any size but bit64 takes the first slot, bitUnknown included: a VST 3 file of unknown size
    // goes to slot 4 and replaces a 32-bit one there.
    return bitSize == bit64 ? place.Slot64 : place.Slot;
}

int PreferredClassRank(TPlugClass plugClass) {
    return PlaceOf(plugClass).Rank;
}

void TPluginPresetInfo::AddFile(const TPluginFileInfo& file) {
    FFiles[PresetFileSlot(file.PlugClass, file.BitSize)] = file;
    // The count is taken after the insertion, so it is also 1 when the only file was replaced. A
    // name that is already set stays.
    if (FileCount() == 1 && Name.empty())
        Name = file.Name.empty() ? FileNameWithoutExt(file.FileName) : file.Name;
    UpdatePreferredClass();
}

void TPluginPresetInfo::RemoveFile(TPlugClass plugClass, TBitSize bitSize) {
    FFiles.erase(PresetFileSlot(plugClass, bitSize));
}

void TPluginPresetInfo::RemoveFilesWhere(const std::function<bool(TPluginFileInfo&)>& shouldGo) {
    // The callback may look at the entry, so it sees all of it to the end.
    std::vector<int> slots;
    for (auto& [slot, file] : FFiles) {
        if (shouldGo(file))
            slots.push_back(slot);
    }
    // Erasing during the walk would invalidate the iterator the loop stands on, so the slots are
    // emptied afterwards.
    for (const int slot : slots)
        FFiles.erase(slot);
}

void TPluginPresetInfo::UpdatePreferredClass() {
    PreferredClass = pcNone;
    for (const auto& [slot, file] : FFiles) {
        // The comparison is strict, so among files of equal rank the one in the lowest slot
        // decides. In a family with a 32-bit effect and a 64-bit generator, that is the effect.
        if (PreferredClassRank(file.PlugClass) > PreferredClassRank(PreferredClass))
            PreferredClass = file.PlugClass;
    }
}

const TPluginFileInfo* TPluginPresetInfo::FindFile(const std::function<bool(const TPluginFileInfo&)>& matches) const {
    for (const auto& [slot, file] : FFiles) {
        if (matches(file))
            return &file;
    }
    return nullptr;
}

const TPluginFileInfo* TPluginPresetInfo::FindFileEx(const std::function<bool(const std::wstring&)>& matches) const {
    return FindFile([&](const TPluginFileInfo& file) { return matches(file.FileName); });
}

void TPluginPresetInfo::UpdateFiles(const std::function<void(int, TPluginFileInfo&, bool&)>& update) {
    int index = 0;
    bool stop = false;
    // The file at which `stop` is set is the last one visited. The slot is not worked out anew, so
    // a file whose class or bit size changes here is still looked up under its old place.
    for (auto place = FFiles.begin(); place != FFiles.end() && !stop; ++place)
        update(index++, place->second, stop);
}

std::vector<TPluginFileInfo> TPluginPresetInfo::Files() const {
    std::vector<TPluginFileInfo> files;
    files.reserve(FFiles.size());
    for (const auto& [slot, file] : FFiles)
        files.push_back(file);
    return files;
}

std::optional<TPluginFileInfo> TPluginPresetInfo::GetFileByIndex(int index) const {
    if (index < 0 || index >= FileCount())
        return std::nullopt;
    // The index counts files in slot order and is not a slot number: with slots 1 and 4 taken,
    // index 1 gives the file in slot 4.
    return std::next(FFiles.begin(), index)->second;
}

std::optional<TPluginFileInfo> TPluginPresetInfo::TryGetFile(TPlugClass plugClass, TBitSize bitSize) const {
    const auto place = FFiles.find(PresetFileSlot(plugClass, bitSize));
    if (place == FFiles.end())
        return std::nullopt;
    return place->second;
}

std::wstring TPluginPresetInfo::GetFileName(TPlugClass plugClass, TBitSize bitSize) const {
    return TryGetFile(plugClass, bitSize).value_or(TPluginFileInfo()).FileName;
}

bool TPluginPresetInfo::HasFile(TPlugClass plugClass, TBitSize bitSize) const {
    // The slot alone would not do, since an effect and a generator of one family share it.
    return FindFile(
        [=](const TPluginFileInfo& file) { return file.PlugClass == plugClass && file.BitSize == bitSize; });
}

const TPluginFileInfo* TPluginPresetInfo::FindPreferredFile() const {
    if (PreferredClass == pcNone)
        return nullptr;
    // The lower slot comes first, so a 32-bit file is found before a 64-bit one of the same class.
    // The result is null if the last file of that class was removed and PreferredClass not
    // updated.
    return FindFile([this](const TPluginFileInfo& file) { return file.PlugClass == PreferredClass; });
}

TPluginFileInfo TPluginPresetInfo::GetPreferredFile() const {
    const TPluginFileInfo* preferred = FindPreferredFile();
    return preferred ? *preferred : TPluginFileInfo();
}

TPluginLabels TPluginPresetInfo::GetLabels(bool compact) const {
    std::vector<TPlugClass> classes;
    bool has32 = false;
    bool has64 = false;
    for (const auto& [slot, file] : FFiles) {
        // A failed file adds neither its class nor its bit size. One of unknown size adds its
        // class only.
        if (file.ScanFlags & ScanFlagFailed)
            continue;
        if (std::ranges::count(classes, file.PlugClass) == 0)
            classes.push_back(file.PlugClass);
        has32 |= file.BitSize == bit32;
        has64 |= file.BitSize == bit64;
    }

    // The class of a native plugin comes from its folder, so it is right without loading the plugin.
    const TPluginFileInfo preferred = GetPreferredFile();
    const bool classTellsKind = (preferred.ScanFlags & ScanFlagVerified) || TryGetFile(pcNativeEffect, bit32) ||
                                TryGetFile(pcNativeEffect, bit64);
    return MakePluginLabels(classes, has32, has64, preferred.Kind, compact, classTellsKind);
}

bool TPluginPresetInfo::HasUsableFile() const {
    return FindFile([](const TPluginFileInfo& file) { return !(file.ScanFlags & ScanFlagFailed); });
}

bool TPluginPresetInfo::HasNewFile() const {
    return FindFile([](const TPluginFileInfo& file) { return (file.ScanFlags & ScanFlagNew) != 0; });
}

TVerifiedAnswer TPluginPresetInfo::BitSizeState(TBitSize bitSize) const {
    const auto has = [this](TBitSize size) {
        return FindFile([size](const TPluginFileInfo& file) { return file.BitSize == size; });
    };
    if (has(bitSize))
        return TVerifiedAnswer::Yes;
    // With one 32-bit file and one of unknown size, the answer for bit32 is Yes and for bit64
    // NotVerified. Without the unknown one, bit64 gives No.
    return has(bitUnknown) ? TVerifiedAnswer::NotVerified : TVerifiedAnswer::No;
}

TVerifiedAnswer TPluginPresetInfo::EffectState() const {
    return KindState(pkEffect, IsEffectClass);
}

TVerifiedAnswer TPluginPresetInfo::GeneratorState() const {
    return KindState(pkSynth, IsGeneratorClass);
}

TVerifiedAnswer TPluginPresetInfo::KindState(TPluginKind kind, bool (*isClassOfKind)(TPlugClass)) const {
    const TPluginFileInfo file = GetPreferredFile();
    if (!(file.ScanFlags & ScanFlagVerified))
        return TVerifiedAnswer::NotVerified;
    // A verified file may still have an undetermined kind; then its class decides.
    const bool isOfKind = file.Kind == pkUndetermined ? isClassOfKind(file.PlugClass) : file.Kind == kind;
    return isOfKind ? TVerifiedAnswer::Yes : TVerifiedAnswer::No;
}

bool TPluginPresetInfo::SameFilesAs(const TPluginPresetInfo& other, int mask) const {
    const auto differs = [&](const TPluginFileInfo& file) {
        const auto counterpart = other.FFiles.find(PresetFileSlot(file.PlugClass, file.BitSize));
        return counterpart == other.FFiles.end() || !file.Matches(counterpart->second, mask);
    };
    // The test runs one way: `other` may hold more files than this entry. Without the count, an
    // empty entry would pass as the same as any other, because no file of it differs.
    return FileCount() > 0 && !FindFile(differs);
}

} // namespace rb
