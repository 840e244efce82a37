#include "plugin/modules/FormatModule.h"

#include "foundation/ErrorMode.h"

namespace rb {

TLibraryHandle LoadFormatModule(const std::wstring& fileName) {
    const TScopedErrorMode quiet(SEM_NOOPENFILEERRORBOX);
    return TLibraryHandle(LoadLibraryW(fileName.c_str()));
}

TModulePluginIdentity MakeModuleIdentity(TPlugClass plugClass, std::wstring_view name, std::wstring_view fileName,
                                         const TGuid& classID, std::int32_t uniqueID) {
    TModulePluginIdentity identity{.PlugClass = plugClass, .ClassID = classID, .UniqueID = uniqueID};
    ToUtf8(name).copy(identity.Name, sizeof identity.Name);
    ToUtf8(fileName).copy(identity.FileName, sizeof identity.FileName);
    return identity;
}

TModulePluginIdentity MakeModuleIdentity(const TPluginLoadInfo& loadInfo) {
    return MakeModuleIdentity(loadInfo.PlugClass, loadInfo.Name(), loadInfo.FileName(), loadInfo.ClassID,
                              loadInfo.UniqueID);
}

} // namespace rb
