#pragma once

#include "plugin/model/PluginFormat.h"

namespace rb {

// The combine flags with which a VST 2 file joins the VST 3 plugin that has its derived class id.
constexpr std::uint8_t CombineVst2WithVst3 = 0x02;
constexpr std::uint8_t CombineWavesVst2WithVst3 = 0x04; ///< For that vendor's files alone.

/// VST 3 plugins: module files anywhere below the VST 3 folders, also inside bundles, hosted in this process.
class TPluginFormatVST3 final : public TPluginFormat {
public:
    TPluginFormatVST3();

    bool AcceptsPlugClass(TPlugClass plugClass) const override;
    /// A folder may be listed more than once.
    void GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>& list) const override;
    /// By class id once both files have been verified, and until then by base name.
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

/// Adds the format to PluginFormats.
void InitPluginFormatVST3();

} // namespace rb
