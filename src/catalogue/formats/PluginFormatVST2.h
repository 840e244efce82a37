#pragma once

#include "plugin/model/PluginFormat.h"

namespace rb {

/// VST 2 plugins: single DLL files anywhere below the VST folders, hosted in this process.
class TPluginFormatVST2 final : public TPluginFormat {
public:
    TPluginFormatVST2();

    bool AcceptsPlugClass(TPlugClass plugClass) const override;
    /// A folder may be listed more than once.
    void GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>& list) const override;
    /// By base name, and by unique id too once both files have been verified.
    bool IsSamePlugin(const TPluginFileInfo& a, const TPluginFileInfo& b, std::uint8_t combineFlags) const override;
    bool IsVSTFamilyClass(TPlugClass plugClass) const override;
    void FindPlugins(std::wstring_view searchPath, TPlugClass plugClass, std::vector<TPluginFileInfo>& list) override;
    std::unique_ptr<TBaseAudioPlugin> CreatePlugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo,
                                                   const TPluginAudioSettings& settings) override;
    std::wstring GetIDText(const TPluginFileInfo& file) const override;
    /// The file's name is relative to any folder at or below one of `folders`. One thread at a time.
    std::wstring LocatePlugin(const std::vector<std::wstring>& folders, const TPluginFileInfo& file,
                              TPluginLocation& location) override;

private:
    std::wstring FLastFolder; ///< Of the last file located: a project's plugins tend to lie together.
};

enum class TRegistryView { Bits32, Bits64 };

/// The VST folder that the machine's registry names, if it exists; else empty.
std::wstring ReadVstFolderFromRegistry(TRegistryView view);

/// Adds the format to PluginFormats.
void InitPluginFormatVST2();

} // namespace rb
