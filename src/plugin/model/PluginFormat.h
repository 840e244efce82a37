#pragma once

#include "plugin/model/PluginFileInfo.h"
#include "runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class TAudioPluginHostIf;
class TBaseAudioPlugin;
struct TPluginAudioSettings;
struct TPluginLoadInfo;

using TFormatFlags = std::uint16_t;
constexpr TFormatFlags FormatVerifiesByLoading = 0x0001;
/// Its plugins are files under search paths. Any other format lists its plugins by itself.
constexpr TFormatFlags FormatFileBased = 0x0002;
/// A match of IsSamePlugin stands between files of different bit size, whatever the scanner is set to.
constexpr TFormatFlags FormatMatchesAcrossBitSizes = 0x0004;
constexpr TFormatFlags FormatOptionalSearchPaths = 0x0040;
constexpr TFormatFlags FormatFromModule = 0x0080;

struct TDefaultPluginSearchPathInfo {
    std::wstring Path;
    TPlugClass PlugClass = pcNone; ///< Given to the files found there.

    bool operator==(const TDefaultPluginSearchPathInfo&) const = default;
};

struct TPluginLocation {
    TPlugClass PlugClass = pcNone;
    std::int32_t UniqueID = 0;
    TGuid ClassID{};
    TBitSize BitSize = bitUnknown;
};

/// Knows one kind of plugin: where its files are, when two of them are the same plugin, and how to load one.
/// Used by the main thread, and by the scanner's thread while a scan runs.
class TPluginFormat : public TObject {
public:
    std::wstring Name;
    std::int32_t FormatID = -1;
    std::wstring BaseFolder; ///< The host's installation folder, with its backslash.
    TFormatFlags Flags = 0;

    bool IsFileBased() const { return (Flags & FormatFileBased) != 0; }

    virtual bool AcceptsPlugClass(TPlugClass plugClass) const = 0;
    /// Appends to `list`.
    virtual void GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>& list) const = 0;
    /// `a` is a file of this format, `b` one of any format.
    virtual bool IsSamePlugin(const TPluginFileInfo& a, const TPluginFileInfo& b, std::uint8_t combineFlags) const = 0;
    virtual bool IsVSTFamilyClass(TPlugClass plugClass) const;
    /// Appends to `list`.
    virtual void FindPlugins(std::wstring_view searchPath, TPlugClass plugClass,
                             std::vector<TPluginFileInfo>& list) = 0;
    virtual std::wstring GetDisplayName(std::wstring_view fileName) const;

    /// Null from a format that cannot host its plugins. A plugin that fails to load still gives an object, which is
    /// not IsValid. `host` may be null.
    virtual std::unique_ptr<TBaseAudioPlugin> CreatePlugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo,
                                                           const TPluginAudioSettings& settings);

    virtual bool PluginExists(const TPluginFileInfo& file) const;
    virtual std::wstring GetIDText(const TPluginFileInfo& file) const;
    /// Looks below `folders` for a plugin that has moved. Returns its path, or nothing.
    virtual std::wstring LocatePlugin(const std::vector<std::wstring>& folders, const TPluginFileInfo& file,
                                      TPluginLocation& location);
    /// From the disk; 0 for a missing file and for a format that is not file based.
    virtual double GetFileDate(const TPluginFileInfo& file) const;
    virtual std::int64_t GetFileSize(const TPluginFileInfo& file) const;
    /// Same family, and no difference in the file name, unique id or class id that both sides have.
    virtual bool IsSameFile(const TPluginFileInfo& a, const TPluginFileInfo& b) const;
};

/// Owns the formats, in the order in which they were added: where two accept a class, the earlier one gets it.
/// There is no lock, so nothing may be added while a scan runs.
class TPluginFormatList {
public:
    /// False, and the format is dropped, when its FormatID is taken.
    bool Add(std::unique_ptr<TPluginFormat> format);
    void Clear();

    TPluginFormat* FindByID(std::int32_t formatID) const;
    TPluginFormat* FindByPluginType(TPlugClass plugClass) const;
    void SetBaseFolder(std::wstring_view folder);

    auto begin() const { return FFormats.begin(); }
    auto end() const { return FFormats.end(); }

private:
    std::vector<std::unique_ptr<TPluginFormat>> FFormats;
};

/// The registry of the process. It starts empty; the catalogue adds the formats.
TPluginFormatList& PluginFormats();
void DonePluginFormats();

} // namespace rb
