#pragma once

#include "gui/controls/QuickBtn.h"
#include "runtime/StringList.h"

#include <optional>

namespace rb {

class TMenuItem;
class TQuickPopupMenuWindow;

/// May change the text that the user typed before it is stored.
using TOnAcceptEdit = TMethod<void(TObject* sender, std::wstring& text)>;
/// May set the ItemFlag bits for the menu entry of an item.
using TOnGetItemFlags = TMethod<void(TObject* sender, int itemIndex, int& flags)>;

constexpr int ItemFlagDisabled = 1;
constexpr int ItemFlagHidden = 2;
constexpr int ItemFlagNewColumn = 4;
constexpr int ItemFlagChecked = 8;
constexpr int ItemFlagAutoCheck = 16;

/// Asks the user for a name at a screen point, and answers whether it was confirmed. The name dialog, which stands
/// above the controls, connects this when it starts.
inline TMethod<bool(TPoint screenPoint, std::wstring_view title, std::wstring& name)> OnComboNameEdit;

/// A button that shows one item of a list, and opens the whole list as a menu. The mouse wheel and the X buttons step
/// through the items; the middle button, or any press with Alt, returns to the default. GUI thread only.
///
/// An item that begins with "-" is a separator. Values count the other items only, so they are not indexes of Items.
class TQuickCombo : public TCustomQuickBtn {
public:
    explicit TQuickCombo(TComponent* owner);

    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    void SetItems(const TStringList& items) { FItems.Assign(items); }
    /// For the menu entries, by item index.
    TStringList& Hints() { return FHints; }
    void SetHints(const TStringList& hints) { FHints.Assign(hints); }

    /// Refreshes the caption even when the value stays.
    void SetValueEx(int value, bool notify) override;
    /// Lets the user rename the current item.
    void EditItem();

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) override;

    TOnAcceptEdit OnAcceptEdit;
    TOnGetItemFlags OnGetItemFlags;
    /// Becomes the list menu's event of that name.
    TMethod<void(TObject* menu, TQuickPopupMenuWindow& window)> OnOpenWindow;

protected:
    void BeforeDestruction() override;
    void Loaded() override;
    void HandleMessage(TMessage& message) override;

    /// Adds the entries below `root`. The Tag of each is the index of its item.
    virtual void FillMenu(TMenuItem& root, TNotifyEvent onClick);

private:
    bool HasChoice() const { return FItems.Count() >= 2; }
    bool IsSelectable(int index) const;
    /// The number of selectable items before that index, which for a selectable item is its value.
    int ValueOfItem(int index) const;
    std::optional<int> ItemOfValue(int value) const;
    /// The item indexes in the order in which they are listed.
    std::vector<int> SortMap() const;

    void ItemsChanged(TObject* items);
    void ShowValueInCaption(int value);
    void StepInListOrder(int steps);
    void OpenList();
    void SetUpEntry(TMenuItem& entry);
    void EntryClick(TObject* entry);

    TStringList FItems;
    TStringList FHints;
};

} // namespace rb
