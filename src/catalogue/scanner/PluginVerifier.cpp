/*
 * Decides for each found file whether it must be loaded, and loads it to fill in its name, class,
 * IDs and outcome. Known files go through CheckKnownFile, which updates entries in the shared
 * preset list; the others go through CheckNewFile, which changes the caller's record. Both can
 * reach VerifyPluginFile, whose answer is empty for a plain file and a list of records for a
 * shell. Shell plugins that no entry holds collect in FExtraFiles, to be read after the last file.
 */
#include "catalogue/scanner/PluginVerifier.h"

#include "plugin/model/AudioPlugin.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"

#include <algorithm>

namespace rb {

namespace {

constexpr TPluginAudioSettings TestHostSettings = {44100, 1024, 120, {4, 4, 96}};

/// In place of the index of one of a shell's plugins.
constexpr int WholeFile = -1;

TPluginFormat* FormatOf(const TPluginFileInfo& file) {
    return PluginFormats().FindByPluginType(file.PlugClass);
}

// A class without a format counts as needing a load; CreateTestPlugin then answers null, and the
// outcome flags stay as they are.
bool NeedsLoading(const TPluginFileInfo& file) {
    const TPluginFormat* format = FormatOf(file);
    return !format || (format->Flags & FormatVerifiesByLoading);
}

bool HasChanged(const TPluginFileInfo& file) {
    const TPluginFormat* format = FormatOf(file);
    return format && (format->GetFileDate(file) != file.FileDate || format->GetFileSize(file) != file.FileSize);
}

// These are the values that HasChanged compares with the file in a later scan.
void TakeDateAndSize(TPluginFileInfo& file) {
    if (const TPluginFormat* format = FormatOf(file)) {
        file.FileDate = format->GetFileDate(file);
        file.FileSize = format->GetFileSize(file);
    }
}

void PutFlag(TPluginFileInfo& file, TPluginFileScanFlags flag, bool on) {
    file.ScanFlags = on ? file.ScanFlags | flag : file.ScanFlags & ~flag;
}

// Sets the two flags together, so that a checked file is either verified or failed, not both.
void SetOutcome(TPluginFileInfo& file, bool ok) {
    PutFlag(file, ScanFlagVerified, ok);
    PutFlag(file, ScanFlagFailed, !ok);
}

std::unique_ptr<TBaseAudioPlugin> CreateTestPlugin(const TPluginFileInfo& file) {
    TPluginLoadInfo loadInfo;
    loadInfo.PlugClass = file.PlugClass;
    loadInfo.SetFileName(file.FileName);
    loadInfo.ClassID = file.ClassID;
    loadInfo.UniqueID = file.UniqueID;
    TPluginFormat* format = FormatOf(file);
    return format ? format->CreatePlugin(nullptr, loadInfo, TestHostSettings) : nullptr;
}

void TakeIdentity(TPluginFileInfo& file, TBaseAudioPlugin& plugin) {
    file.Name = plugin.Name;
    file.PlugClass = PlugClassVariant(plugin.IsEffect, plugin.LoadInfo.PlugClass);
    file.Kind = plugin.IsEffect ? pkEffect : pkSynth;
    file.UniqueID = plugin.GetUniqueID();
    file.ClassID = plugin.LoadInfo.ClassID;
}

void TakeIdentity(TPluginFileInfo& file, const TShellPluginInfo& item) {
    file.Name = item.Name;
    file.PlugClass = item.Type;
    file.Kind = IsEffectClass(item.Type) ? pkEffect : pkSynth;
    file.UniqueID = item.UniqueID;
    file.ClassID = item.ClassID;
}

} // namespace

bool TPluginVerifier::CheckKnownFile(const TPluginFileInfo& found) {
    const std::vector<TPluginPresetInfo*> entries = FPresets.FindPresetsOfFile(found);
    if (entries.empty())
        return false;
    Log(Format(L"Skipped - %s", found.Name));
    for (TPluginPresetInfo* entry : entries) {
        // For a shell, VerifyAgain updates its other entries as well, so those that follow usually
        // need no second load.
        if (NeedsVerifying(*entry, found))
            VerifyAgain(*entry);
        else
            entry->UpdateFiles([](int, TPluginFileInfo& file, bool&) { PutFlag(file, ScanFlagNew, false); });
        entry->UpdatePreferredClass();
    }
    return true;
}

// A file that needs no loading is verified at once. One that does is loaded under ScanVerify;
// without that flag it is only marked new, provided the file list lacks it.
void TPluginVerifier::CheckNewFile(TPluginFileInfo& file) {
    if (!NeedsLoading(file)) {
        SetVerifyResult(file, nullptr, 0, true);
    } else if (FFlags & ScanVerify) {
        TakeDateAndSize(file);
        if (const TFileList plugins = VerifyPluginFile(file, true); !plugins.empty()) {
            // Of a shell with 5 plugins, the first takes over `file` and the other 4 go to
            // FExtraFiles.
            file = plugins.front();
            FExtraFiles.insert(FExtraFiles.end(), plugins.begin() + 1, plugins.end());
        }
    } else if (!FPresets.ContainsFile(file)) {
        PutFlag(file, ScanFlagNew, true);
    }
}

bool TPluginVerifier::NeedsVerifying(const TPluginPresetInfo& entry, const TPluginFileInfo& found) const {
    const std::optional<TPluginFileInfo> own = entry.TryGetFile(found.PlugClass, found.BitSize);
    if (!(FFlags & ScanVerify) || !own)
        return false;
    // An entry of a format module's own class prefers no file, and would be loaded by every scan.
    const TPluginFileScanFlags flags = entry.FindPreferredFile() ? entry.GetScanFlags() : own->ScanFlags;
    // A failed file is not loaded again by every scan, only with ScanRetryFailed, whatever its
    // date.
    if (flags & ScanFlagFailed)
        return FFlags & ScanRetryFailed;
    return !(flags & ScanFlagVerified) || HasChanged(*own);
}

void TPluginVerifier::VerifyAgain(TPluginPresetInfo& entry) {
    // Takes all files of the entry, not only the one found. Date and size are read before loading,
    // so that the records of a shell's plugins, copied from this one, carry them too.
    for (TPluginFileInfo& file : entry.Files()) {
        TakeDateAndSize(file);
        if (TFileList plugins = VerifyPluginFile(file, false); plugins.empty())
            entry.AddFile(file);
        else
            FollowShell(file, std::move(plugins));
    }
}

/// Gives each entry of the shell the record of its own plugin, or takes the file from it when that plugin is gone.
void TPluginVerifier::FollowShell(const TPluginFileInfo& shell, TFileList plugins) {
    // If entries hold A, B and C and the shell now has A, C and D, then A and C get fresh records,
    // B's entry loses the file, and D is left over for FExtraFiles.
    for (TPluginPresetInfo* entry : FPresets.FindPresetsOfFile(shell)) {
        const std::optional<TPluginFileInfo> stored = entry->TryGetFile(shell.PlugClass, shell.BitSize);
        if (!stored)
            continue;
        const auto plugin =
            std::ranges::find_if(plugins, [&](const TPluginFileInfo& file) { return file.Matches(*stored, MatchIDs); });
        if (plugin != plugins.end()) {
            entry->AddFile(*plugin);
            // Taken out, so that no second entry gets it and only unclaimed plugins remain at the
            // end.
            plugins.erase(plugin);
        } else {
            Log(Format(L"plugin removed from its shell: %s", stored->Name));
            entry->RemoveFile(shell.PlugClass, shell.BitSize);
            entry->UpdatePreferredClass();
        }
    }
    FExtraFiles.insert(FExtraFiles.end(), plugins.begin(), plugins.end());
}

/// Completes `file`; for a shell it answers a record for each of its plugins instead.
TPluginVerifier::TFileList TPluginVerifier::VerifyPluginFile(TPluginFileInfo& file, bool markNew) const {
    Log(Format(L"Verify plugin - %s", file.FileName));
    // Files of another bit size are not loaded, and keep their outcome flags.
    if (file.BitSize != bit64)
        return {};
    try {
        if (!NeedsLoading(file))
            SetOutcome(file, true);
        else if (const std::unique_ptr<TBaseAudioPlugin> plugin = CreateTestPlugin(file))
            return Examine(file, *plugin, markNew);
    } catch (const Exception& error) {
        // The exception ends the check of this file, not the scan.
        Log(L"EXCEPTION (VerifyPlugin): " + error.Message());
    }
    return {};
}

TPluginVerifier::TFileList TPluginVerifier::Examine(TPluginFileInfo& file, TBaseAudioPlugin& plugin,
                                                    bool markNew) const {
    TFileList shellPlugins;
    if (!plugin.IsValid) {
        SetVerifyResult(file, nullptr, WholeFile, false);
        Log(L"Failed to load plugin (!plugin.IsValid)");
    } else if (plugin.ShellPlugins.Count() == 0) {
        SetVerifyResult(file, &plugin, WholeFile, true);
    } else {
        for (int index = 0; index < plugin.ShellPlugins.Count(); ++index) {
            // Each record starts as a copy of the shell's and then takes its own plugin's
            // identity, so that date and size carry over.
            SetVerifyResult(shellPlugins.emplace_back(file), &plugin, index, true);
            PutFlag(shellPlugins.back(), ScanFlagNew, markNew);
        }
    }
    PutFlag(file, ScanFlagNew, markNew);
    return shellPlugins;
}

// Without `plugin` only the outcome is set, and the name and IDs in the record stay.
void TPluginVerifier::SetVerifyResult(TPluginFileInfo& file, TBaseAudioPlugin* plugin, int index, bool ok) const {
    if (plugin) {
        file.FileName = plugin->LoadInfo.FileName();
        file.Category = plugin->GetCategoryText();
        file.VendorName = plugin->Vendor;
        // Where the shell list has no item at this index, the plugin itself supplies the identity.
        if (const TShellPluginInfo* item = plugin->ShellPlugins.GetItem(index))
            TakeIdentity(file, *item);
        else
            TakeIdentity(file, *plugin);
    }
    SetOutcome(file, ok);

    const std::wstring place = index == WholeFile ? L"" : Format(L" idx=%d", index);
    Log(Format(L"[verified] \"%s\"%s%s", file.Name, place, ok ? L"" : L" error"));
}

} // namespace rb
