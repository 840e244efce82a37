#include "plugin/model/ShellPluginInfo.h"

#include "runtime/Text.h"

#include <algorithm>

namespace rb {

const TShellPluginInfo& TShellPluginInfoList::Add(std::wstring_view name, TPlugClass type, std::int32_t uniqueID,
                                                  const TGuid& classID, std::int32_t inputCount,
                                                  std::int32_t outputCount) {
    TShellPluginInfo item{type, uniqueID, std::wstring(name), classID, inputCount, outputCount};
    if (const int index = IndexOf(name); index >= 0)
        return FItems[index] = std::move(item);
    return *FItems.insert(FItems.begin() + PlaceOf(name), std::move(item));
}

void TShellPluginInfoList::Assign(const TShellPluginInfoList* other) {
    if (other)
        FItems = other->FItems;
    else
        Clear();
}

const TShellPluginInfo* TShellPluginInfoList::GetItem(int index) const {
    return index >= 0 && index < Count() ? &FItems[index] : nullptr;
}

int TShellPluginInfoList::IndexOf(std::wstring_view name) const {
    const int place = PlaceOf(name);
    return place < Count() && SameText(FItems[place].Name, name) ? place : -1;
}

int TShellPluginInfoList::PlaceOf(std::wstring_view name) const {
    const auto place = std::ranges::partition_point(
        FItems, [name](const TShellPluginInfo& item) { return CompareText(item.Name, name) < 0; });
    return static_cast<int>(place - FItems.begin());
}

} // namespace rb
