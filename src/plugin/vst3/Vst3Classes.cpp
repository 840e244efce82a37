/*
 * Turns the classes of a VST 3 factory into plugin records. It walks them by index, skips those
 * that can't be read or aren't audio classes, and takes the kind from the subcategories that the
 * extended factory interface reports.
 */
#include "plugin/vst3/Vst3Classes.h"

#include "plugin/state/PluginText.h"
#include "plugin/vst3/Vst3Calls.h"
#include "runtime/Text.h"

namespace rb {

namespace {

constexpr std::string_view AudioClassCategory = "Audio Module Class";

TPluginKind KindOfClass(IPluginFactory2* factory, int index) {
    PClassInfo2 info{};
    // Without the extended interface, or if it refuses the class, the kind stays open. The record
    // is then filed as pcVST3Effect, since only pkSynth leads to pcVST3Generator.
    if (!factory || Guarded([&] { return factory->getClassInfo2(index, &info); }) != kResultOk)
        return pkUndetermined;
    return ContainsText(DecodePluginText(BoundedText(info.subCategories)), L"instrument") ? pkSynth : pkEffect;
}

} // namespace

bool ListVST3FactoryClasses(IPluginFactory& factory, std::wstring_view modulePath, std::vector<TPluginFileInfo>& list,
                            bool is64) {
    // The list may arrive with records in it, so the result compares sizes.
    const std::size_t oldSize = list.size();
    const auto factory2 = QueryObject<IPluginFactory2>(factory);
    const int count = AskCount(MaxVst3Classes, [&] { return factory.countClasses(); });
    for (int index = 0; index < count; ++index) {
        PClassInfo info{};
        if (Guarded([&] { return factory.getClassInfo(index, &info); }) != kResultOk ||
            BoundedText(info.category) != AudioClassCategory)
            continue;

        TPluginFileInfo file;
        file.Name = DecodePluginText(BoundedText(info.name));
        file.FileName = modulePath;
        file.BitSize = is64 ? bit64 : bit32;
        file.ClassID = info.cid;
        file.Kind = KindOfClass(factory2.Get(), index);
        file.PlugClass = file.Kind == pkSynth ? pcVST3Generator : pcVST3Effect;
        file.ScanFlags = ScanFlagVerified;
        list.push_back(std::move(file));
    }
    return list.size() > oldSize;
}

} // namespace rb
