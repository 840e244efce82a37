#include "catalogue/scanner/PluginScanner.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/System.h"
#include "runtime/Text.h"
#include "support/Benchmark.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <stdexcept>

// A scan stores thousands of small files, and what that costs depends on the file system far more than on our code.
// So each scan is set against a yardstick that writes the very tree that the store wrote, with plain file calls.

namespace rb {

namespace {

constexpr wchar_t InstalledName[] = L"Installed";

/// Files that a scan without verification takes as they are.
void WritePluginFiles(const TTempFolder& tree, int count) {
    constexpr int FilesInAFolder = 100;
    for (int index = 0; index < count; ++index)
        tree.Write(Format(L"Vendor %d\\Plugin %d.dll", index / FilesInAFolder, index), "not loaded");
}

/// A folder's tree as it lies on the disk, relative to the folder.
struct TTreeListing {
    struct TFile {
        std::wstring Path;
        DWORD Size;
        DWORD Attributes;
        std::int64_t WriteTime;
    };
    std::vector<std::wstring> Folders; ///< Each after the one that holds it.
    /// In the order in which they were written, so that the file system lays them out alike.
    std::vector<TFile> Files;
};

void ListInto(const std::wstring& root, const std::wstring& relative, TTreeListing& listing) {
    for (const TFolderEntry& entry : FindEntries(root + relative + L"*")) {
        const std::wstring path = relative + entry.Name;
        if (entry.IsFolder()) {
            listing.Folders.push_back(path);
            ListInto(root, path + L'\\', listing);
        } else {
            listing.Files.push_back({path, static_cast<DWORD>(entry.Size), entry.Attributes, entry.WriteTime});
        }
    }
}

/// `folder` ends in a backslash.
TTreeListing ListTree(const std::wstring& folder) {
    TTreeListing listing;
    ListInto(folder, L"", listing);
    std::ranges::stable_sort(listing.Files, {}, &TTreeListing::TFile::WriteTime);
    return listing;
}

/// The yardstick could not do its work, so there is nothing to set the scans against.
class TYardstickFailure : public std::runtime_error {
public:
    /// `what` is what it could not do; `error` says why.
    explicit TYardstickFailure(std::string_view what, DWORD error = GetLastError())
        : std::runtime_error(std::string(what) + ": " + ToUtf8(SysErrorMessage(error))) {}
};

/// The store's work done with the file system alone: it builds the tree beside the last one, swaps the two and deletes
/// the old one, as the store does with its staged folder.
class TPlainStore {
public:
    explicit TPlainStore(TTreeListing listing) : FListing(std::move(listing)), FContent(Largest(FListing), 'x') {}

    void operator()() const {
        const std::wstring staged = FRoot.Path(L"Installed.new\\");
        const std::wstring installed = FRoot.Path(InstalledName);
        const std::wstring old = FRoot.Path(L"Installed.old");
        Write(staged);
        const bool replacing = GetFileAttributesW(installed.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (replacing && !MoveFileExW(installed.c_str(), old.c_str(), 0))
            throw TYardstickFailure("the yardstick cannot move its last tree aside");
        if (!MoveFileExW(ExcludeTrailing(staged).c_str(), installed.c_str(), 0))
            throw TYardstickFailure("the yardstick cannot rename its tree");
        if (replacing)
            Delete(old + L'\\');
    }

    int FileCount() const { return static_cast<int>(FListing.Files.size()); }

private:
    static std::size_t Largest(const TTreeListing& listing) {
        std::size_t size = 0;
        for (const TTreeListing::TFile& file : listing.Files)
            size = std::max<std::size_t>(size, file.Size);
        return size;
    }

    static std::wstring ExcludeTrailing(const std::wstring& folder) { return folder.substr(0, folder.size() - 1); }

    void Write(const std::wstring& root) const {
        if (!CreateDirectoryW(root.c_str(), nullptr))
            throw TYardstickFailure("the yardstick cannot create its folder");
        for (const std::wstring& folder : FListing.Folders) {
            if (!CreateDirectoryW((root + folder).c_str(), nullptr))
                throw TYardstickFailure("the yardstick cannot create a folder");
        }
        for (const TTreeListing::TFile& file : FListing.Files) {
            const HANDLE handle = CreateFileW((root + file.Path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                              file.Attributes, nullptr);
            if (handle == INVALID_HANDLE_VALUE)
                throw TYardstickFailure("the yardstick cannot create a file");
            DWORD written = 0;
            const BOOL wrote = file.Size == 0 || WriteFile(handle, FContent.data(), file.Size, &written, nullptr);
            const DWORD error = GetLastError();
            CloseHandle(handle);
            if (!wrote || written != file.Size)
                throw TYardstickFailure("the yardstick cannot write a file", error);
        }
    }

    void Delete(const std::wstring& root) const {
        for (const TTreeListing::TFile& file : FListing.Files) {
            const std::wstring path = root + file.Path;
            if (file.Attributes & FILE_ATTRIBUTE_READONLY)
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
        for (auto folder = FListing.Folders.rbegin(); folder != FListing.Folders.rend(); ++folder)
            RemoveDirectoryW((root + *folder).c_str());
        if (!RemoveDirectoryW(root.c_str()))
            throw TYardstickFailure("the yardstick cannot delete its last tree");
    }

    const TTreeListing FListing;
    const std::string FContent;
    TTempFolder FRoot;
};

/// One scan of the tree that stores its database beside it.
class TScanRun {
public:
    explicit TScanRun(int fileCount) {
        WritePluginFiles(FTree, fileCount);
        FScanner.ReloadSearchPaths = false;
        FScanner.SearchPaths.RemoveClass(pcNone);
        FScanner.SearchPaths.Add({.Path = FTree.Path(), .PlugClass = pcVSTEffect});
        FScanner.Presets.DatabaseFolder = FDatabase.Path();
        FScanner.Presets.InstalledFolder = FDatabase.Path(InstalledName).append(L"\\");
    }

    void operator()() {
        FScanner.StartPluginScan(ScanStore | ScanFromScratch);
        if (FScanner.Presets.Entries.empty())
            throw std::runtime_error("The scan found nothing");
    }

    /// What the last scan stored.
    TTreeListing Stored() const { return ListTree(FScanner.Presets.InstalledFolder); }

private:
    TTempFolder FTree;
    TTempFolder FDatabase;
    TPluginScanner FScanner{L""};
};

TTreeListing StoreOnce(TScanRun& scan) {
    scan();
    return scan.Stored();
}

/// A scan, and the yardstick that writes what it stored. Each has run once, to fill caches.
struct TScanPair {
    explicit TScanPair(int fileCount) : Scan(fileCount), Plain(StoreOnce(Scan)) { Plain(); }

    TScanRun Scan;
    TPlainStore Plain;
};

/// The seconds of the scan and of its yardstick, timed in turns. Every other turn the yardstick goes first, so that
/// neither meets the leftovers of the other more often.
std::pair<double, double> TimeBoth(TScanPair& pair, bool plainFirst) {
    double scan = 0, plain = 0;
    if (plainFirst)
        plain = SecondsOf([&] { pair.Plain(); });
    scan = SecondsOf([&] { pair.Scan(); });
    if (!plainFirst)
        plain = SecondsOf([&] { pair.Plain(); });
    return {scan, plain};
}

constexpr std::string_view SmallName = "scanning and storing 200 plugin files / writing the same files";
constexpr std::string_view LargeName = "scanning and storing 2,000 plugin files / writing the same files";
constexpr std::string_view GrowthName = "growth of the scan from 200 to 2,000 / growth of the floor";

// The growth of the scan, divided by that of its yardstick, is the ratio of the large scan to its yardstick divided by
// that of the small one. A large turn takes half a minute, so each is set against the median of a few small ones.
void MeasureScans() {
    constexpr int LargeTurns = 3;
    constexpr int SmallTurnsEach = 5;
    TScanPair small(200);
    TScanPair large(2000);

    std::vector<double> smallRatios, largeRatios, growthRatios, plainGrowths;
    for (int turn = 0; turn < LargeTurns; ++turn) {
        std::vector<double> turnRatios, turnPlain;
        for (int smallTurn = 0; smallTurn < SmallTurnsEach; ++smallTurn) {
            const auto [scan, plain] = TimeBoth(small, (turn + smallTurn) % 2 == 1);
            turnRatios.push_back(scan / plain);
            turnPlain.push_back(plain);
        }
        const auto [scan, plain] = TimeBoth(large, turn % 2 == 1);
        smallRatios.insert(smallRatios.end(), turnRatios.begin(), turnRatios.end());
        largeRatios.push_back(scan / plain);
        growthRatios.push_back(largeRatios.back() / Percentile(turnRatios, 0.5));
        plainGrowths.push_back(plain / Percentile(turnPlain, 0.5));
    }
    Report(SmallName, Percentile(smallRatios, 0.5), 1.5);
    Report(LargeName, Percentile(largeRatios, 0.5), 1.5);
    ReportShown(ToUtf8(Format(L"floor: writing the %d files of 2,000 / the %d of 200", large.Plain.FileCount(),
                              small.Plain.FileCount())),
                Percentile(plainGrowths, 0.5));
    Report(GrowthName, Percentile(growthRatios, 0.5), 1.2);
}

} // namespace

void RunBenchmarks() {
    try {
        MeasureScans();
    } catch (const TYardstickFailure& failure) {
        constexpr std::string_view FloorName = "floor: writing the files of 2,000 / those of 200";
        for (const std::string_view name : {SmallName, LargeName, FloorName, GrowthName})
            ReportNotMeasured(name, failure.what());
    }
}

} // namespace rb
