#pragma once

#include "runtime/Method.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

/// What adding an equal text does to a list that keeps itself sorted.
enum TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };

/// Texts, each with an integer or a pointer that the list does not own, and a change event.
/// Where neither is needed, use a std::vector. An index out of range raises EStringListError.
class TStringList : public TObject {
public:
    TNotifyEvent OnChange;
    TDuplicates Duplicates = dupIgnore;

    int Count() const { return static_cast<int>(FTexts.size()); }
    const std::wstring& operator[](int index) const;
    auto begin() const { return FTexts.begin(); }
    auto end() const { return FTexts.end(); }
    void Put(int index, std::wstring text);

    std::intptr_t Object(int index) const;
    void SetObject(int index, std::intptr_t object);

    /// Answers the index of the new text.
    int Add(std::wstring text, std::intptr_t object = 0);
    void Insert(int index, std::wstring text, std::intptr_t object = 0);
    void Delete(int index);
    void Clear();
    void Assign(const TStringList& source);

    /// The first text that is equal without regard to case, or -1.
    int IndexOf(std::wstring_view text) const;

    /// All texts as lines, each ending in CR LF.
    std::wstring Text() const;
    void SetText(std::wstring_view text);

private:
    void CheckIndex(int index, int end) const;

    std::vector<std::wstring> FTexts;
    std::vector<std::intptr_t> FObjects;
};

} // namespace rb
