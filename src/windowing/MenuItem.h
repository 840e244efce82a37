#pragma once

#include "runtime/Geometry.h"
#include "windowing/Component.h"
#include "windowing/ShortCut.h"

namespace rb {

class TCanvas;
class TMenu;

enum TMenuBreak : std::uint8_t { mbNone, mbBreak, mbBarBreak };

enum TOwnerDrawMember : std::uint8_t { odSelected, odDisabled, odDefault };
using TOwnerDrawState = TSet<TOwnerDrawMember, std::uint8_t>;

/// An entry of a menu and, through its children, the submenu behind it. An item frees its children with itself,
/// whoever owns them.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    TMenuItem* Parent() const { return FParent; }
    /// The menu at the root of the tree, if the tree is in one.
    TMenu* GetParentMenu() const;
    const std::vector<TMenuItem*>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    /// Raises EListError for an index out of range, as do Insert and Delete.
    TMenuItem& Item(int index) const;
    /// -1 when it is not a child.
    int IndexOf(const TMenuItem* item) const;
    int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
    void Add(TMenuItem* item) { Insert(Count(), item); }
    /// Takes the item from the parent that it has.
    void Insert(int index, TMenuItem* item);
    /// Frees one child, or all.
    void Delete(int index) { Item(index).Free(); }
    void Clear();

    bool Checked() const { return FChecked; }
    /// Checking a radio item clears the other radio items of its group among its siblings.
    void SetChecked(bool checked);
    bool Default() const { return FDefault; }
    /// Only one of the siblings is the default.
    void SetDefault(bool isDefault);
    /// The item's number in WM_COMMAND.
    WORD Command() const { return FCommand; }

    /// Unless the item is disabled: toggles the check mark with AutoCheck, and raises OnClick.
    virtual void Click();
    /// A separator: its caption begins with "-".
    virtual bool IsLine() const;
    /// Whether the shortcut works: the item is visible, and its parents are visible and enabled.
    virtual bool IsReachable() const;
    /// Hides the separators among the children that separate nothing, if the menu's AutoLineReduction allows it.
    void RethinkLines();

    std::wstring Caption;
    std::wstring Hint;
    bool Enabled = true;
    bool Visible = true;
    bool RadioItem = false;
    bool AutoCheck = false;
    std::uint8_t GroupIndex = 0;
    TMenuBreak Break = mbNone;
    TShortCut ShortCut = 0;
    int HelpContext = 0;
    int ImageIndex = -1;

    TNotifyEvent OnClick;
    TMethod<void(TObject* sender, TCanvas& canvas, int& width, int& height)> OnMeasureItem;
    TMethod<void(TObject* sender, TCanvas& canvas, TRect rect, bool selected)> OnDrawItem;
    TMethod<void(TObject* sender, TCanvas& canvas, TRect rect, TOwnerDrawState state)> OnAdvancedDrawItem;

protected:
    void BeforeDestruction() override;

private:
    friend class TMenu;

    void LeaveParent();
    void LeaveTree();

    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; ///< Of a root item only.
    std::vector<TMenuItem*> FItems;
    WORD FCommand = 0;
    bool FChecked = false;
    bool FDefault = false;
    bool FReducedLine = false;
};

/// The item with that Command; null when there is none any more.
TMenuItem* FindMenuCommand(WORD command);

} // namespace rb
