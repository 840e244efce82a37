/*
 * Serves a format that a format module exports, by turning calls on TPluginFormat into calls on
 * the module's own objects. OpenFormatModule loads the library and obtains its list of formats;
 * InitFromModule picks one of them and stores the library, the list, the format and its plugin
 * list together. Listing, id texts and plugin creation work from what it stored, so it must have
 * succeeded before they are used. Records and texts from the module are converted to the program's
 * own types on the way out.
 */
#include "catalogue/formats/PluginFormatGeneric.h"

#include "catalogue/formats/PluginFiles.h"
#include "plugin/modules/FormatModule.h"
#include "plugin/modules/GenericPlugin.h"
#include "plugin/modules/ModuleCall.h"
#include "runtime/System.h"

#include <algorithm>

namespace rb {

namespace {

/// Far beyond any real module. It only keeps a wild count from costing all the time there is.
constexpr int MaxPluginsOfFormat = 1 << 20;

// The order matters at one point: BaseName is derived from FileName, which must be filled in
// before it.
TPluginFileInfo FileOf(const TModulePluginEntry& entry) {
    TPluginFileInfo file;
    file.Name = FromUtf8(BoundedText(entry.Identity.Name));
    file.FileName = FromUtf8(BoundedText(entry.Identity.FileName));
    // Any kind other than pkEffect gives the variant that is not an effect.
    file.PlugClass = PlugClassVariant(entry.Kind == pkEffect, entry.Identity.PlugClass);
    file.Kind = entry.Kind;
    file.BitSize = entry.BitSize == 32 ? bit32 : entry.BitSize == 64 ? bit64 : bitUnknown;
    file.UniqueID = entry.Identity.UniqueID;
    file.ClassID = entry.Identity.ClassID;
    file.BaseName = PluginBaseName(file.FileName);
    file.VendorName = FromUtf8(BoundedText(entry.VendorName));
    return file;
}

// The view is built inside the guarded call because measuring the text reads the module's memory.
// A null name becomes an empty one, as a string_view must not be made from a null pointer.
std::wstring NameOf(IFormatModuleFormat& format) {
    return FromUtf8(Guarded([&] {
        const char* name = format.GetName();
        return std::string_view(name ? name : "");
    }));
}

} // namespace

TOpenFormatModule OpenFormatModule(const std::wstring& fileName) {
    TOpenFormatModule module;
    module.Handle = LoadFormatModule(fileName);
    const auto createFormatList = FindExport<TCreateFormatList>(module.Handle.get(), "CreateFormatList");
    // The early return drops `module`, and the library handle with it.
    if (!createFormatList)
        return {};
    module.List.reset(Guarded(createFormatList));
    return module;
}

bool TPluginFormatGeneric::InitFromModule(const std::wstring& moduleFile, int index) {
    TOpenFormatModule module = OpenFormatModule(moduleFile);
    IFormatModuleFormat* format = CallSlot(module.List.get(), &IFormatModuleList::GetFormat, index);
    if (!format)
        return false;
    FPluginList.reset(CallSlot(format, &IFormatModuleFormat::GetPluginList));
    if (!FPluginList)
        return false;

    // Taking over the handle and the list keeps `format` valid, which would otherwise dangle once
    // the local went out of scope. FPluginList is declared after FModule, so it is released while
    // the library is still loaded.
    FModule = std::move(module);
    FModuleFormat = format;
    FModulePath = moduleFile;
    Name = NameOf(*format);
    FormatID = CallSlot(format, &IFormatModuleFormat::GetID);
    // FormatFromModule is set whatever flags the module reports.
    Flags = FormatFromModule | CallSlot(format, &IFormatModuleFormat::GetFlags);
    return true;
}

bool TPluginFormatGeneric::AcceptsPlugClass(TPlugClass plugClass) const {
    const auto family = static_cast<TPlugClass>(FormatID);
    return plugClass == PlugClassVariant(true, family) || plugClass == PlugClassVariant(false, family);
}

void TPluginFormatGeneric::FindPlugins(std::wstring_view, TPlugClass, std::vector<TPluginFileInfo>& list) {
    CallSlot(FPluginList.get(), &IFormatModulePluginList::Refresh);
    // A negative count lists nothing, and one above 1048576 is cut to that.
    const int count = std::clamp(CallSlot(FPluginList.get(), &IFormatModulePluginList::Count), 0, MaxPluginsOfFormat);
    for (int index = 0; index < count; ++index) {
        // A fresh entry for each index, so that nothing is carried over from the one before. An
        // index that the module refuses is skipped and does not end the listing.
        TModulePluginEntry entry;
        if (CallSlot(FPluginList.get(), &IFormatModulePluginList::GetEntry, index, &entry))
            list.push_back(FileOf(entry));
    }
}

std::unique_ptr<TBaseAudioPlugin> TPluginFormatGeneric::CreatePlugin(TAudioPluginHostIf* host,
                                                                     const TPluginLoadInfo& loadInfo,
                                                                     const TPluginAudioSettings& settings) {
    return std::make_unique<TGenericPlugin>(host, loadInfo, settings, FModulePath);
}

std::wstring TPluginFormatGeneric::GetIDText(const TPluginFileInfo& file) const {
    const TModulePluginIdentity identity =
        MakeModuleIdentity(file.PlugClass, file.Name, file.FileName, file.ClassID, file.UniqueID);
    return ReadModuleText([&](char* buffer) {
        CallSlot(FModuleFormat, &IFormatModuleFormat::GetIDText, &identity, buffer, ModuleTextSize);
        // Ends the text even if the module has filled the buffer to its last character.
        buffer[ModuleTextSize - 1] = '\0';
    });
}

std::wstring TPluginFormatGeneric::LocatePlugin(const std::vector<std::wstring>&, const TPluginFileInfo&,
                                                TPluginLocation& location) {
    location = {};
    return {};
}

} // namespace rb
