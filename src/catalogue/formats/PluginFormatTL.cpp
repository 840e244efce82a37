/*
 * Lists and finds the workstation's native plugins by their folders and file names. FindPlugins
 * takes each visible sub-folder of a search path for one plugin, and ListPlugin adds a record for
 * each bit size whose DLL is there, after a look at the folder's description file. PluginExists
 * and LocatePlugin later work out the path again from folder and name, and all of them build file
 * names with DllPath. The helpers append names directly to a folder, which must therefore end in a
 * backslash.
 */
#include "catalogue/formats/PluginFormatTL.h"

#include "catalogue/database/NfoFile.h"
#include "foundation/FileNames.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"
#include "runtime/Win32.h"

namespace rb {

namespace {

/// Set as the workstation sets it; nothing here looks at it.
constexpr TFormatFlags CarriedFlag = 0x0008;

/// Any plugin may call its DLL this, in place of its own name.
constexpr std::wstring_view FixedName = L"TessaPlug";
// Must stay in lower case, since FindNativePluginDll looks for it in a lower-cased name.
constexpr std::wstring_view Suffix64 = L"_x64";

// "C:\P\Foo\" and "Foo" give "C:\P\Foo\Foo_x64.dll" for bit64 and "C:\P\Foo\Foo.dll" for any other
// size, bitUnknown included.
std::wstring DllPath(const std::wstring& folder, std::wstring_view name, TBitSize bitSize) {
    return std::wstring(folder).append(name).append(bitSize == bit64 ? Suffix64 : L"").append(L".dll");
}

/// The result need not exist.
std::wstring OwnOrFixedDll(const std::wstring& folder, std::wstring_view name, TBitSize bitSize) {
    const std::wstring own = DllPath(folder, name, bitSize);
    // The plugin's own name wins here, whereas FindNativePluginDll tries the shared name first.
    return FileExistsQuiet(own) ? own : DllPath(folder, FixedName, bitSize);
}

void ListPlugin(const std::wstring& folder, const std::wstring& name, TPlugClass plugClass,
                std::vector<TPluginFileInfo>& list) {
    const TNativePluginNfo nfo = ReadNativePluginNfo(folder);
    TPluginFileInfo file;
    file.Name = name;
    file.PlugClass = plugClass;
    file.Kind = plugClass == pcNativeEffect ? pkEffect : plugClass == pcNativeGenerator ? pkSynth : pkUndetermined;
    // Taken from the 32-bit path for both records, so that they share a base name without the
    // 64-bit suffix.
    file.BaseName = FileNameWithoutExt(OwnOrFixedDll(folder, name, bit32));
    file.ScanFlags = ScanFlagVerified;
    file.VendorName = nfo.Vendor;

    // One record serves both rounds: only FileName and BitSize change between them, and the list
    // receives copies.
    for (const TBitSize bitSize : {bit32, bit64}) {
        file.FileName = OwnOrFixedDll(folder, name, bitSize);
        file.BitSize = bitSize;
        // The path may be a mere fallback, so it is tested before it is listed. A 64-bit DLL that
        // the description file marks as a dummy is left out, and the 32-bit one is still listed.
        if (FileExistsQuiet(file.FileName) && !(bitSize == bit64 && nfo.Dummy64))
            list.push_back(file);
    }
}

} // namespace

TPluginFormatTL::TPluginFormatTL() {
    Name = L"TL";
    FormatID = pcNativeEffect;
    Flags = FormatFileBased | FormatMatchesAcrossBitSizes | CarriedFlag;
}

bool TPluginFormatTL::AcceptsPlugClass(TPlugClass plugClass) const {
    return IsNativeClass(plugClass);
}

void TPluginFormatTL::GetDefaultSearchPaths(std::vector<TDefaultPluginSearchPathInfo>& list) const {
    // Without an installation the two would lie below the current directory.
    if (BaseFolder.empty())
        return;
    list.push_back({BaseFolder + L"Plugins\\Tessa\\Effects\\", pcNativeEffect});
    list.push_back({BaseFolder + L"Plugins\\Tessa\\Generators\\", pcNativeGenerator});
}

// File name and bit size do not count: Foo.dll and Foo_x64.dll in one folder are the same plugin,
// while equal names in two folders are two plugins.
bool TPluginFormatTL::IsSamePlugin(const TPluginFileInfo& a, const TPluginFileInfo& b, std::uint8_t) const {
    return a.PlugClass == b.PlugClass && SameText(ExtractFilePath(a.FileName), ExtractFilePath(b.FileName));
}

void TPluginFormatTL::FindPlugins(std::wstring_view searchPath, TPlugClass plugClass,
                                  std::vector<TPluginFileInfo>& list) {
    if (Trim(searchPath).empty())
        return;
    const std::wstring parent = IncludeTrailingBackslash(searchPath);
    // Goes one level deep only. The folder's name becomes the plugin's name, from which the DLL
    // names are then built.
    for (const TFolderEntry& entry : FindEntries(parent + L"*.*")) {
        if (entry.IsFolder() && !(entry.Attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            ListPlugin(parent + entry.Name + L'\\', entry.Name, plugClass, list);
    }
}

// "Effects/Foo/Foo_x64.dll" gives "Foo". Slashes are turned round first, so that the folder is
// recognised in either notation. A bare file name has no folder and comes back unchanged.
std::wstring TPluginFormatTL::GetDisplayName(std::wstring_view fileName) const {
    const std::wstring folder = ExtractFilePath(ReplaceAll(fileName, L"/", L"\\"));
    return folder.empty() ? std::wstring(fileName) : ExtractFileName(ExcludeTrailingBackslash(folder));
}

bool TPluginFormatTL::PluginExists(const TPluginFileInfo& file) const {
    // The second test covers a DLL that was renamed within its folder, say from Foo_x64.dll to
    // TessaPlug_x64.dll: folder, name and bit size still lead to it.
    return FileExistsQuiet(file.FileName) ||
           FileExistsQuiet(OwnOrFixedDll(ExtractFilePath(file.FileName), file.Name, file.BitSize));
}

// The first folder with a hit wins, and the bit size in `file` is not consulted. `location` is
// written only on a hit, so a caller has to go by the returned path.
std::wstring TPluginFormatTL::LocatePlugin(const std::vector<std::wstring>& folders, const TPluginFileInfo& file,
                                           TPluginLocation& location) {
    for (const std::wstring& folder : folders) {
        std::wstring dll =
            FindNativePluginDll(IncludeTrailingBackslash(folder) + file.Name + L'\\', file.Name, TBitFilter::Only64);
        if (!dll.empty()) {
            location.PlugClass = file.PlugClass;
            location.BitSize = bit64;
            return dll;
        }
    }
    return {};
}

TNativePluginNfo ReadNativePluginNfo(const std::wstring& folder) {
    const std::wstring fileName = folder + L"plugin.NFO";
    // Without the description file the vendor is empty and the 64-bit DLL counts as a real one.
    if (!FileExistsQuiet(fileName))
        return {};
    const TNFOFile file(fileName, true);
    return {file.ReadString(L"ps_vendorname"), file.ReadInt(L"ps_dummy64bit", 0) != 0};
}

std::wstring FindNativePluginDll(const std::wstring& folder, std::wstring_view name, TBitFilter which) {
    // "Foo_x64" is cut to "Foo", because DllPath adds the suffix itself and would otherwise ask
    // for Foo_x64_x64.dll.
    if (EndsWithText(name, Suffix64))
        name = name.substr(0, LowerCase(name).find(Suffix64));
    // For "Foo" the order is Tessaplug.dll, Tessaplug_x64.dll, Foo.dll, Foo_x64.dll. The shared
    // name is spelt differently from FixedName, which makes no difference to Windows file names.
    for (const std::wstring_view baseName : {std::wstring_view(L"Tessaplug"), name}) {
        for (const TBitSize bitSize : {bit32, bit64}) {
            // Each size is barred only by the filter for the opposite one, so Only64 leaves just
            // the second and fourth of these names.
            const bool allowed = which != (bitSize == bit64 ? TBitFilter::Only32 : TBitFilter::Only64);
            if (std::wstring dll = DllPath(folder, baseName, bitSize); allowed && FileExistsQuiet(dll))
                return dll;
        }
    }
    return {};
}

void InitPluginFormatTL() {
    PluginFormats().Add(std::make_unique<TPluginFormatTL>());
}

} // namespace rb
