/*
 * Keeps texts and their attached integers in two parallel vectors, where one index addresses both.
 * A change is complete in both vectors before OnChange is called, so a handler finds them at equal
 * length. Access by index goes through CheckIndex first, so a bad index raises before anything has
 * changed.
 */
#include "runtime/StringList.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace rb {

// The end is exclusive. Insert passes Count() + 1, so in a list of 3 texts index 3 appends and
// index 4 raises.
void TStringList::CheckIndex(int index, int end) const {
    if (index < 0 || index >= end)
        throw EStringListError(Format(L"List index out of bounds (%d)", index));
}

const std::wstring& TStringList::operator[](int index) const {
    CheckIndex(index, Count());
    return FTexts[index];
}

void TStringList::Put(int index, std::wstring text) {
    CheckIndex(index, Count());
    FTexts[index] = std::move(text);
    OnChange(this);
}

std::intptr_t TStringList::Object(int index) const {
    CheckIndex(index, Count());
    return FObjects[index];
}

void TStringList::SetObject(int index, std::intptr_t object) {
    CheckIndex(index, Count());
    FObjects[index] = object;
    OnChange(this);
}

int TStringList::Add(std::wstring text, std::intptr_t object) {
    const int index = Count();
    Insert(index, std::move(text), object);
    return index;
}

void TStringList::Insert(int index, std::wstring text, std::intptr_t object) {
    CheckIndex(index, Count() + 1);
    FTexts.insert(FTexts.begin() + index, std::move(text));
    FObjects.insert(FObjects.begin() + index, object);
    OnChange(this);
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count());
    FTexts.erase(FTexts.begin() + index);
    FObjects.erase(FObjects.begin() + index);
    OnChange(this);
}

// An empty list calls no handler. Otherwise SetText empties both vectors and calls OnChange once.
void TStringList::Clear() {
    if (Count() > 0)
        SetText({});
}

// This list keeps its own OnChange and Duplicates.
void TStringList::Assign(const TStringList& source) {
    FTexts = source.FTexts;
    FObjects = source.FObjects;
    OnChange(this);
}

int TStringList::IndexOf(std::wstring_view text) const {
    const auto found = std::ranges::find_if(FTexts, [&](const std::wstring& item) { return WideSameText(item, text); });
    return found == FTexts.end() ? -1 : static_cast<int>(found - FTexts.begin());
}

std::wstring TStringList::Text() const {
    std::wstring text;
    for (const std::wstring& line : FTexts)
        text.append(line).append(L"\r\n");
    return text;
}

// Objects do not survive this: every new line starts with 0. An item that holds a line break, such
// as "a\nb", leaves through Text as one item and comes back here as two.
void TStringList::SetText(std::wstring_view text) {
    FTexts = SplitLines(text);
    FObjects.assign(FTexts.size(), 0);
    OnChange(this);
}

} // namespace rb
