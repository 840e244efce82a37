#include "catalogue/scanner/PluginScanner.h"
#include "runtime/Format.h"
#include "support/Benchmark.h"
#include "support/TestFiles.h"

#include <stdexcept>

namespace rb {

namespace {

/// Files that a scan without verification takes as they are.
void WritePluginFiles(const TTempFolder& tree, int count) {
    constexpr int FilesInAFolder = 100;
    for (int index = 0; index < count; ++index)
        tree.Write(Format(L"Vendor %d\\Plugin %d.dll", index / FilesInAFolder, index), "not loaded");
}

/// One scan of the tree that stores its database beside it.
class TScanRun {
public:
    explicit TScanRun(int fileCount) {
        WritePluginFiles(FTree, fileCount);
        FScanner.ReloadSearchPaths = false;
        FScanner.SearchPaths.RemoveClass(pcNone);
        FScanner.SearchPaths.Add({.Path = FTree.Path(), .PlugClass = pcVSTEffect});
        FScanner.Presets.DatabaseFolder = FDatabase.Path();
        FScanner.Presets.InstalledFolder = FDatabase.Path(L"Installed\\");
    }

    void operator()() {
        FScanner.StartPluginScan(ScanStore | ScanFromScratch);
        if (FScanner.Presets.Entries.empty())
            throw std::runtime_error("The scan found nothing");
    }

private:
    TTempFolder FTree;
    TTempFolder FDatabase;
    TPluginScanner FScanner{L""};
};

} // namespace

void RunBenchmarks() {
    constexpr int Turns = 5;
    TScanRun small(200);
    TScanRun large(2000);
    std::vector<double> ratios;
    for (int turn = 0; turn < Turns; ++turn)
        ratios.push_back(SecondsOf([&] { large(); }) / SecondsOf([&] { small(); }));
    Report("scanning and storing 2,000 plugin files without loading them, against 200", Percentile(ratios, 0.5), 15);
}

} // namespace rb
