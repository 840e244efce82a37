/*
 * Walks folders depth first and hands the admitted entries to a visitor. Run sets the start
 * folder, Walk goes through one folder's matches before it descends, and Visit turns an entry into
 * the visitor's arguments. The stop flag outlives a Run, so a stop in one start folder also
 * cancels the runs that follow.
 */
#include "catalogue/paths/FolderWalk.h"

#include "catalogue/paths/PathManager.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"
#include "runtime/Win32.h"

#include <bit>

namespace rb {

namespace {

// Attributes other than these three do not matter. A hidden folder (0x12) asked for with 0x10
// leaves 0x02 and is refused.
bool IsAdmitted(const TFolderEntry& entry, std::uint32_t attributes) {
    constexpr std::uint32_t OnlyOnRequest = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
    return (entry.Attributes & OnlyOnRequest & ~attributes) == 0;
}

/// In local time, as days since 30 December 1899.
double DateTimeOf(std::int64_t fileTime) {
    constexpr std::int64_t TicksPerDay = 24LL * 60 * 60 * 10'000'000;
    // File times count 100 ns ticks from 1601. Day 145731 of that count, 1 January 2000, becomes
    // 145731 - 109205 = 36526.
    constexpr std::int64_t DaysSince1601 = 109'205;
    const auto universal = std::bit_cast<FILETIME>(fileTime);
    FILETIME local = universal;
    FileTimeToLocalFileTime(&universal, &local);
    return static_cast<double>(std::bit_cast<std::int64_t>(local) - DaysSince1601 * TicksPerDay) / TicksPerDay;
}

} // namespace

TFolderWalk::TFolderWalk(IFileVisitor& visitor, std::wstring nameMask, std::uint32_t attributes, std::uint32_t flags)
    : FVisitor(visitor), FNameMask(std::move(nameMask)),
      FAttributes(attributes | (flags & ListHidden ? FILE_ATTRIBUTE_HIDDEN : 0)), FFlags(flags) {}

void TFolderWalk::Run(std::uint8_t rootKind, const std::wstring& folder) {
    FRootKind = rootKind;
    FStartFolder = folder;
    if (!FStop && !folder.empty())
        Walk({});
}

void TFolderWalk::Walk(const std::wstring& subfolder) {
    for (const TFolderEntry& entry : FindEntries(FStartFolder + subfolder + FNameMask)) {
        if (IsAdmitted(entry, FAttributes))
            Visit(entry, subfolder);
        if (FStop)
            return;
    }
    if (!(FFlags & ListSubfolders))
        return;
    // Needs a second listing, because a mask such as *.wav would pass over most folders. The added
    // directory bit lets the walk descend into folders that are not visited themselves.
    for (const TFolderEntry& entry : FindEntries(FStartFolder + subfolder + L'*')) {
        if (!FStop && entry.IsFolder() && IsAdmitted(entry, FAttributes | FILE_ATTRIBUTE_DIRECTORY))
            Walk(subfolder + entry.Name + L'\\');
    }
}

void TFolderWalk::Visit(const TFolderEntry& entry, const std::wstring& subfolder) {
    const bool dropExtension = (FFlags & ListWithoutExtensions) && !entry.IsFolder();
    const std::string name = ToUtf8(dropExtension ? ChangeFileExt(entry.Name, L"") : entry.Name);
    const std::string folder = ToUtf8(FFlags & ListRelative ? subfolder : FStartFolder + subfolder);
    FVisitor.Visit(FRootKind, name.c_str(), folder.c_str(), static_cast<std::int32_t>(entry.Attributes),
                   DateTimeOf(entry.WriteTime), FStop);
    if (FFlags & ListStopAtFirst)
        FStop = ToLongBool(true);
}

} // namespace rb
