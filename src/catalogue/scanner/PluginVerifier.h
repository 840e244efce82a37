#pragma once

#include "catalogue/database/PluginPresetList.h"
#include "catalogue/scanner/PluginScanning.h"

namespace rb {

class TBaseAudioPlugin;

/// Decides, for the files that one scan has found, which have to be loaded, and loads them on the scan's thread to
/// learn what they are.
class TPluginVerifier {
public:
    TPluginVerifier(TPluginPresetList& presets, TLogger* logger, TScanFlags flags)
        : FPresets(presets), FLogger(logger), FFlags(flags) {}

    /// False when no entry holds the file. Otherwise its entries are brought up to date; that of a plugin which has
    /// left its shell may end up without files.
    bool CheckKnownFile(const TPluginFileInfo& found);
    /// A shell's record becomes that of its first plugin.
    void CheckNewFile(TPluginFileInfo& file);

    /// The further plugins of shells, which no entry holds yet.
    const std::vector<TPluginFileInfo>& ExtraFiles() const { return FExtraFiles; }

private:
    using TFileList = std::vector<TPluginFileInfo>;

    bool NeedsVerifying(const TPluginPresetInfo& entry, const TPluginFileInfo& found) const;
    void VerifyAgain(TPluginPresetInfo& entry);
    void FollowShell(const TPluginFileInfo& shell, TFileList plugins);
    TFileList VerifyPluginFile(TPluginFileInfo& file, bool markNew) const;
    TFileList Examine(TPluginFileInfo& file, TBaseAudioPlugin& plugin, bool markNew) const;
    void SetVerifyResult(TPluginFileInfo& file, TBaseAudioPlugin* plugin, int index, bool ok) const;
    void Log(std::wstring_view text) const { LogTo(FLogger, text, 0); }

    TPluginPresetList& FPresets;
    TLogger* const FLogger;
    const TScanFlags FFlags;
    TFileList FExtraFiles;
};

} // namespace rb
