#include "plugin/model/MenuItemList.h"

namespace rb {

int TMenuItemList::AddItem(int paramIndex, std::int32_t tag, std::wstring_view caption, std::int32_t flags) {
    auto item = CreateItem();
    if (!item)
        return -1;
    item->ParamIndex = paramIndex;
    item->Tag = tag;
    item->Caption = caption;
    item->Flags = flags;

    const int index = Count();
    ItemAdded(index, *FItems.emplace_back(std::move(item)));
    return index;
}

void TMenuItemList::Delete(int index) {
    if (GetItem(index))
        FItems.erase(FItems.begin() + index);
}

TParamMenuInfo* TMenuItemList::GetItem(int index) const {
    return index >= 0 && index < Count() ? FItems[index].get() : nullptr;
}

std::unique_ptr<TParamMenuInfo> TMenuItemList::CreateItem() {
    return std::make_unique<TParamMenuInfo>();
}

void TMenuItemList::ItemAdded(int, TParamMenuInfo&) {}

} // namespace rb
