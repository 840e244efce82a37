/*
 * Turns a flat list of captions with paths into menu items, grouped in submenus, under section
 * titles, or in both by turns. FillQuickMenuFromList() splits each line into folder and name, and
 * FindOrAddMenuFolder() walks the folder from a fixed start, creating what it does not find. The
 * place found is kept while the following lines name the same folder.
 */
#include "gui/menus/QuickMenuItem.h"

#include "runtime/StringList.h"
#include "runtime/Text.h"

#include <algorithm>

namespace rb {
namespace {

struct TMenuPath {
    std::wstring_view Folder; ///< With its last separator.
    std::wstring_view Name;
};

/// A position among the children of an item.
struct TMenuPlace {
    TMenuItem* Parent = nullptr;
    int Index = 0;
};

// An empty separator counts as not found. A search would find it at every position without moving
// on, and SplitMenuPath() would never end.
std::size_t FindSeparator(std::wstring_view text, std::size_t from = 0) {
    return MenuPathSeparator.empty() ? text.npos : text.find(MenuPathSeparator, from);
}

// With a backslash as the separator, "a\b\c" gives the folder "a\b\" and the name "c"; "c" alone
// gives an empty folder.
TMenuPath SplitMenuPath(std::wstring_view text) {
    std::size_t nameStart = 0;
    for (std::size_t at = FindSeparator(text); at != text.npos; at = FindSeparator(text, nameStart))
        nameStart = at + MenuPathSeparator.size();
    return {text.substr(0, nameStart), text.substr(nameStart)};
}

/// The index of the first child from `from` on that meets the condition, or else the number of children.
template <typename Condition>
int FindChild(TMenuPlace from, Condition condition) {
    int index = std::min(from.Index, from.Parent->Count());
    while (index < from.Parent->Count() && !condition(from.Parent->Item(index)))
        ++index;
    return index;
}

void InsertFolder(TMenuPlace place, std::wstring_view caption, TQuickMenuItemFlags flags) {
    auto* folder = CreateComponent<TQuickMenuItem>(nullptr);
    folder->Caption = caption;
    folder->Flags = flags;
    place.Parent->Insert(place.Index, folder);
}

/// The start of the submenu of that name. A new one follows the submenus that are there already.
TMenuPlace EnterSubmenu(TMenuPlace from, std::wstring_view name) {
    // An item without children is no submenu, even if its caption matches.
    int index = FindChild(from, [&](const TMenuItem& item) { return item.Caption == name && item.Count() > 0; });
    if (index == from.Parent->Count()) {
        index = FindChild(from, [](const TMenuItem& item) { return item.Count() == 0; });
        InsertFolder({from.Parent, index}, name, {qmfNormalCaption});
    }
    return {&from.Parent->Item(index), 0};
}

/// The place after the title of that name. A new one goes to the end.
TMenuPlace EnterSection(TMenuPlace from, std::wstring_view name) {
    const std::wstring caption = L'-' + std::wstring(name);
    // A title is a line whose caption is "-" and the name, so an ordinary item with that name is
    // passed over.
    const int index = FindChild(from, [&](const TMenuItem& item) { return item.Caption == caption && item.IsLine(); });
    if (index == from.Parent->Count())
        InsertFolder({from.Parent, index}, caption, {});
    return {from.Parent, index + 1};
}

/// Where the next item of the folder `path` goes.
TMenuPlace FindOrAddMenuFolder(TMenuPlace place, std::wstring_view path, TMenuFolders folders) {
    bool submenu = folders == TMenuFolders::Submenus;
    // An empty folder name, as between two separators in a row, ends the walk, and the rest of the
    // path is ignored.
    for (std::size_t end = FindSeparator(path); end != path.npos && end != 0; end = FindSeparator(path)) {
        place = submenu ? EnterSubmenu(place, path.substr(0, end)) : EnterSection(place, path.substr(0, end));
        path.remove_prefix(end + MenuPathSeparator.size());
        if (folders == TMenuFolders::Alternating)
            submenu = !submenu;
    }
    // With `submenu` false the scan stops at the next line, so the item lands behind those already
    // there and before the following title.
    place.Index =
        submenu ? place.Parent->Count() : FindChild(place, [](const TMenuItem& item) { return item.IsLine(); });
    return place;
}

} // namespace

std::wstring_view MenuPathSeparator = L"\\";

TQuickMenuItem* AddQuickMenuItem(TMenuItem& parent, int index, std::wstring_view caption, TNotifyEvent onClick) {
    auto* item = CreateComponent<TQuickMenuItem>(&parent);
    item->Caption = caption;
    item->OnClick = onClick;
    // A negative index appends.
    parent.Insert(index < 0 ? parent.Count() : index, item);
    return item;
}

void FillQuickMenuFromList(TMenuItem& root, const TStringList& list, TMenuFolders folders, int tagBase,
                           TNotifyEvent onClick, TOnMenuItem onItem, TMenuTags tags) {
    // The search for folders begins behind the items that the menu has already, so a folder of the
    // same name among those is not reused.
    const TMenuPlace start{&root, root.Count()};
    TMenuPlace place = start;
    std::wstring_view folder;
    for (int line = 0; line < list.Count(); ++line) {
        const TMenuPath path = SplitMenuPath(list[line]);
        // Held by its smart pointer until it is inserted, so an exception from `onItem` does not
        // leak it.
        auto item = MakeComponent<TQuickMenuItem>();
        item->Caption = path.Name;
        item->SetDefault(SameText(path.Name, L"DEFAULT"));
        item->Flags.Put(qmfNormalCaption, !item->IsLine());
        item->Tag = tagBase + (tags == TMenuTags::LineObject ? static_cast<int>(list.Object(line)) : line);
        item->OnClick = onClick;
        // Runs before the item is inserted, so the handler sees the finished fields but no place
        // in the menu.
        onItem(*item);

        if (path.Folder != folder) {
            folder = path.Folder;
            place = FindOrAddMenuFolder(start, folder, folders);
        }
        // The index moves on with each item, which keeps the items of a folder in the order of the
        // list.
        place.Parent->Insert(std::min(place.Index++, place.Parent->Count()), item.release());
    }
}

} // namespace rb
