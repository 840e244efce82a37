#pragma once

#include "foundation/Files.h"
#include "plugin/model/PluginFormat.h"

namespace rb {

/// The workstation's own plugins: one folder for each, named after it, which holds its 32-bit and its 64-bit DLL.
/// They are listed but never loaded, so they count as verified as soon as they are found.
class TPluginFormatTL final : public TPluginFormat {
public:
    TPluginFormatTL();

    bool AcceptsPlugClass(TPlugClass plugClass) const override;
    /// The installation's folders of effects and of generators, whether or not they exist.
    void GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>& list) const override;
    /// By class and folder.
    bool IsSamePlugin(const TPluginFileInfo& a, const TPluginFileInfo& b, std::uint8_t combineFlags) const override;
    void FindPlugins(std::wstring_view searchPath, TPlugClass plugClass, std::vector<TPluginFileInfo>& list) override;
    /// The name of the file's folder.
    std::wstring GetDisplayName(std::wstring_view fileName) const override;
    /// Also when the DLL has taken its other permitted name.
    bool PluginExists(const TPluginFileInfo& file) const override;
    /// Looks for the 64-bit DLL in the sub-folder of each of `folders` that bears the plugin's name.
    std::wstring LocatePlugin(const std::vector<std::wstring>& folders, const TPluginFileInfo& file,
                              TPluginLocation& location) override;
};

/// What the optional description file in a native plugin's folder says.
struct TNativePluginNfo {
    std::wstring Vendor;
    bool Dummy64 = false; ///< The 64-bit DLL is a placeholder.
};

TNativePluginNfo ReadNativePluginNfo(const std::wstring& folder);

/// The plugin's DLL in `folder`, or empty. The name that any plugin may use comes before the plugin's own.
std::wstring FindNativePluginDll(const std::wstring& folder, std::wstring_view name, TBitFilter which);

/// Adds the format to PluginFormats.
void InitPluginFormatTL();

} // namespace rb
