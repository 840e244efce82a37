#pragma once

#include "plugin/model/PluginFormat.h"
#include "plugin/modules/ModuleFormatAbi.h"
#include "runtime/Guard.h"
#include "runtime/Handles.h"
#include "runtime/Logging.h"

namespace rb {

/// Releases an object of a format module. A fault there is logged, since it happens in destructors.
struct TModuleObjectReleaser {
    template <typename Interface>
    void operator()(Interface* object) const noexcept {
        try {
            Guarded([object] { object->Release(); });
        } catch (...) {
            LogException(L"Release");
        }
    }
};

template <typename Interface>
using TModuleObjectPtr = std::unique_ptr<Interface, TModuleObjectReleaser>;

/// A format module and its list of formats, which goes before the module does.
struct TOpenFormatModule {
    TLibraryHandle Handle;
    TModuleObjectPtr<IFormatModuleList> List;
};

/// Gives no List for a library that does not load, is no format module or offers none.
TOpenFormatModule OpenFormatModule(const std::wstring& fileName);

/// One format that a format module serves. It keeps the module loaded.
/// A fault in the module is raised as EExternalFault.
class TPluginFormatGeneric final : public TPluginFormat {
public:
    /// Becomes the module's format of that index; to be called once. False when there is none, or it lists no plugins.
    bool InitFromModule(const std::wstring& moduleFile, int index);

    /// Both variants of the format's id.
    bool AcceptsPlugClass(TPlugClass plugClass) const override;
    void GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>&) const override {}
    bool IsSamePlugin(const TPluginFileInfo&, const TPluginFileInfo&, std::uint8_t) const override { return false; }
    /// Lists all that the module knows, whatever the path and the class.
    void FindPlugins(std::wstring_view searchPath, TPlugClass plugClass, std::vector<TPluginFileInfo>& list) override;
    std::unique_ptr<TBaseAudioPlugin> CreatePlugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo,
                                                   const TPluginAudioSettings& settings) override;
    std::wstring GetIDText(const TPluginFileInfo& file) const override;
    /// Never finds one.
    std::wstring LocatePlugin(const std::vector<std::wstring>& folders, const TPluginFileInfo& file,
                              TPluginLocation& location) override;

private:
    std::wstring FModulePath;
    TOpenFormatModule FModule;
    IFormatModuleFormat* FModuleFormat = nullptr; ///< Belongs to the module's list.
    TModuleObjectPtr<IFormatModulePluginList> FPluginList;
};

} // namespace rb
