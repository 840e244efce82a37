#include "foundation/AbcStringlist.h"

#include "runtime/Exceptions.h"
#include "runtime/Text.h"

namespace rb {

int TAbcStringlist::AddObjectSorted(std::wstring_view text, std::intptr_t object) {
    if (text.empty())
        return -1;
    const std::wstring key = KeyOf(text);
    const TPlace place = Locate(key);
    if (place.Taken && Duplicates == dupIgnore)
        return -1;
    if (place.Taken && Duplicates == dupError)
        throw EStringListError(L"An attempt was made to add a duplicate item to the list");
    Insert(place.Index, FStoreUpperCase ? key : std::wstring(text), object);
    return place.Index;
}

int TAbcStringlist::FindSorted(std::wstring_view text) const {
    if (text.empty())
        return -1;
    const TPlace place = Locate(KeyOf(text));
    return place.Taken ? place.Index : -1;
}

void TAbcStringlist::SetStoreUpperCase(bool value) {
    FStoreUpperCase = value;
    for (int index = 0; value && index < Count(); ++index)
        Put(index, UpperCase((*this)[index]));
}

std::wstring TAbcStringlist::KeyOf(std::wstring_view text) const {
    return CaseInsensitive ? UpperCase(text) : std::wstring(text);
}

int TAbcStringlist::CompareItem(int index, const std::wstring& key) const {
    const std::wstring& item = (*this)[index];
    return CaseInsensitive && !FStoreUpperCase ? UpperCase(item).compare(key) : item.compare(key);
}

TAbcStringlist::TPlace TAbcStringlist::Locate(const std::wstring& key) const {
    int low = 0;
    int end = Count();
    while (low < end) {
        const int middle = low + (end - low) / 2;
        const int order = CompareItem(middle, key);
        if (order == 0)
            return {middle, true};
        if (order < 0)
            low = middle + 1;
        else
            end = middle;
    }
    return {low, false};
}

} // namespace rb
