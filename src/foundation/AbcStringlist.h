#pragma once

#include "runtime/StringList.h"

namespace rb {

/// A lookup list: the texts that AddSorted puts in stay in ordinal order, and are found by binary search.
/// The inherited operations know nothing of that order. For one thread at a time.
class TAbcStringlist : public TStringList {
public:
    TAbcStringlist(bool caseInsensitive, bool storeUpperCase)
        : CaseInsensitive(caseInsensitive), FStoreUpperCase(storeUpperCase) {}

    /// The index of the new item, or -1 for an empty text and for a duplicate under dupIgnore.
    /// A duplicate under dupError raises EStringListError.
    int AddSorted(std::wstring_view text) { return AddObjectSorted(text, 0); }
    int AddObjectSorted(std::wstring_view text, std::intptr_t object);

    /// The index of an item with the same key, or -1.
    int FindSorted(std::wstring_view text) const;

    /// Whether a case-insensitive list stores the upper-case key in place of the text.
    bool StoreUpperCase() const { return FStoreUpperCase; }
    /// Switching it on turns the stored texts into upper case.
    void SetStoreUpperCase(bool value);

    bool CaseInsensitive; ///< Keys are compared in upper case. Change it only while the list is empty.

private:
    struct TPlace {
        int Index;
        bool Taken;
    };

    std::wstring KeyOf(std::wstring_view text) const;
    int CompareItem(int index, const std::wstring& key) const;
    TPlace Locate(const std::wstring& key) const;

    bool FStoreUpperCase;
};

} // namespace rb
