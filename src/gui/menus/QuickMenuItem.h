#pragma once

#include "windowing/MenuItem.h"

#include <string>
#include <string_view>

namespace rb {

class TStringList;

enum TQuickMenuItemFlag : std::uint8_t {
    qmfNormalCaption,    ///< The caption is plain text: "-" makes no separator of it and "&" marks nothing.
    qmfStartEllipsis,    ///< A title adds no width to the window, and is shortened at its start to fit.
    qmfEndEllipsis,      ///< The same, at its end.
    qmfClickIfInvisible, ///< The shortcut works even while the item is out of reach.
    qmfNoAnim,           ///< The item does not fade out when it is clicked.
    qmfHideIfChild,      ///< The item shows only when its menu is the first level.
    qmfDraggable,        ///< The item has a handle, and dragging it out of the menu runs it.
    qmfNoClick,          ///< Return and the mouse buttons do not run it.
    qmfNoClose,          ///< The right button, a finger or a pen runs it and leaves the menu open.
};
using TQuickMenuItemFlags = TSet<TQuickMenuItemFlag, std::uint16_t>;

/// The item of the toolkit's menus, which also show plain TMenuItems.
///
/// ImageIndex holds two codes of the glyph font: in its low half that of the gutter glyph, in its high half that of a
/// glyph before the caption. NoMenuGlyph in a half stands for none, so -1 is no glyph at all.
class TQuickMenuItem : public TMenuItem {
public:
    using TMenuItem::TMenuItem;

    /// Does nothing for a radio item that is checked already.
    void Click() override;
    bool IsLine() const override;
    bool IsReachable() const override;

    TQuickMenuItemFlags Flags;
};

constexpr int NoMenuGlyph = 0xFFFF;

/// Empty for an item of another class.
TQuickMenuItemFlags MenuItemFlagsOf(const TMenuItem& item);

enum class TMenuLineKind : std::uint8_t {
    Item,
    Separator, ///< "-"
    Title,     ///< "-" and a text
};

TMenuLineKind MenuSeparatorKind(std::wstring_view caption);
TMenuLineKind MenuLineKindOf(const TMenuItem& item);

// Filling a menu

/// Inserts a new item, which `parent` owns. A negative index appends.
TQuickMenuItem* AddQuickMenuItem(TMenuItem& parent, int index, std::wstring_view caption, TNotifyEvent onClick);

/// What the folders in a list's lines become.
enum class TMenuFolders : std::uint8_t {
    Submenus,
    Alternating, ///< A title, under it a submenu, in that a title, and so on.
    Titles,
};

/// What is added to the tag base to give an item's Tag.
enum class TMenuTags : std::uint8_t { LineIndex, LineObject };

using TOnMenuItem = TMethod<void(TMenuItem& item)>;

/// What ends a folder in a list's line; when it is empty, lines have no folders. Change it only for one call.
extern std::wstring_view MenuPathSeparator;

/// Appends an item for each line, such as "Folder\Subfolder\Name", below `root`. Captions are plain text, but a name
/// that begins with "-" makes a separator, and "Default" the default item. `onItem` sees each before it is inserted.
void FillQuickMenuFromList(TMenuItem& root, const TStringList& list, TMenuFolders folders, int tagBase,
                           TNotifyEvent onClick, TOnMenuItem onItem = {}, TMenuTags tags = TMenuTags::LineIndex);

} // namespace rb
