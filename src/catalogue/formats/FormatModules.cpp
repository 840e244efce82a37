#include "catalogue/formats/FormatModules.h"

#include "catalogue/formats/PluginFormatGeneric.h"
#include "foundation/FileNames.h"
#include "foundation/Files.h"
#include "foundation/KeyValue.h"
#include "foundation/TextFile.h"
#include "plugin/modules/ModuleCall.h"

#include <algorithm>
#include <utility>

namespace rb {

namespace {

/// Far beyond any real module. It only keeps a wild count from loading the module for ever.
constexpr int MaxFormatsOfModule = 1024;

bool ModulesLoaded = false;

struct TListedModule {
    std::wstring FileName;
    int FormatCount = 0;
};

int CountFormats(const std::wstring& moduleFile) {
    const TOpenFormatModule module = OpenFormatModule(moduleFile);
    return std::clamp(CallSlot(module.List.get(), &IFormatModuleList::Count), 0, MaxFormatsOfModule);
}

void RegisterFormat(const std::wstring& moduleFile, int index, const std::wstring& hostFolder) {
    auto format = std::make_unique<TPluginFormatGeneric>();
    if (!format->InitFromModule(moduleFile, index))
        return;
    format->BaseFolder = hostFolder;
    PluginFormats().Add(std::move(format));
}

} // namespace

std::vector<std::wstring> ReadFormatModuleList(const std::wstring& hostFolder) {
    const std::wstring folder = hostFolder + L"System\\Plugin Formats\\";
    TTextFile list;
    if (hostFolder.empty() || !CanOpenTextFile(list, folder + L"formats.txt"))
        return {};

    std::vector<std::wstring> files;
    for (const std::wstring& line : list.Lines) {
        const std::wstring name = SplitKeyValue(line).Value;
        if (std::wstring file = folder + MakeX64DllName(name); !name.empty() && FileExistsQuiet(file))
            files.push_back(std::move(file));
    }
    return files;
}

void LoadFormatModules(const std::wstring& hostFolder, bool force) {
    // An empty folder has no modules, but it is the first time all the same.
    if (std::exchange(ModulesLoaded, true) && !force)
        return;

    std::vector<TListedModule> modules;
    for (const std::wstring& file : ReadFormatModuleList(hostFolder))
        modules.push_back({file, CountFormats(file)});

    for (const TListedModule& module : modules) {
        for (int index = 0; index < module.FormatCount; ++index)
            RegisterFormat(module.FileName, index, hostFolder);
    }
}

void DoneFormatModules() {
    ModulesLoaded = false;
}

} // namespace rb
