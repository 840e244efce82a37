/*
 * Lets the user choose one line of a list through a drop-down menu, the wheel or the side buttons.
 * Two numberings run through the code: an index counts every line of FItems, a value counts the
 * selectable lines only, and ValueOfItem and ItemOfValue convert between them. User choices end in
 * SetValueEx, which updates caption, image and FValue before it reports a change. The menu is
 * shared by all combos, so OpenList refills it each time, and each entry carries its line's index
 * in Tag until EntryClick turns that into a value.
 */
#include "gui/controls/QuickCombo.h"

#include "gui/core/ControlTools.h"
#include "gui/menus/QuickMenuItem.h"
#include "gui/menus/QuickPopupMenu.h"
#include "runtime/Scope.h"
#include "windowing/Application.h"

#include <algorithm>
#include <numeric>

namespace rb {
namespace {

/// How far from the combo's left edge the name dialog opens, at 96 PPI.
constexpr float NameDialogIndent = 32;

/// One menu serves every combo, since only one can be open.
TComponentRef<TQuickPopupMenu> SharedListMenu;

TQuickPopupMenu& ListMenu() {
    // Created on first use and owned by the application, so no single combo frees it.
    if (!SharedListMenu) {
        SharedListMenu = CreateComponent<TQuickPopupMenu>(&Application());
        SharedListMenu->AutoHotkeys = maManual;
        SharedListMenu->AutoLineReduction = maManual;
        SharedListMenu->SetOptions(SharedListMenu->Options() + TQuickPopupOptions{poHideGutter, poHideSubArrows});
    }
    return *SharedListMenu;
}

/// In the user's alphabet, without regard to case.
bool SortsBefore(const std::wstring& a, const std::wstring& b) {
    // CompareStringW returns 0 on failure, which counts as not before. The length -1 means that
    // the texts end at their null character.
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
}

// A caption takes a single ampersand as the mark of an access key, so "A & B" has to become "A &&
// B" to show as written.
std::wstring WithAmpersandsDoubled(std::wstring_view text) {
    std::wstring doubled;
    for (const wchar_t character : text)
        doubled.append(character == L'&' ? 2 : 1, character);
    return doubled;
}

} // namespace

TQuickCombo::TQuickCombo(TComponent* owner) : TCustomQuickBtn(owner) {
    SetOptions(Options() + TTransBtnOptions{tbShowPressed, tbOnOver, tbBorder, tbDownArrow});
    Options2 = {};
    SetStyle(FS_Glass);
    FItems.OnChange = Bind<&TQuickCombo::ItemsChanged>(this);
}

void TQuickCombo::BeforeDestruction() {
    // The command of a chosen entry may still wait in the queue.
    if (SharedListMenu && SharedListMenu->PopupComponent.get() == this) {
        // Clearing the entries as well removes those whose click handler points to this combo. The
        // test above leaves the menu alone while another combo is using it.
        SharedListMenu->CloseWindow(nullptr);
        SharedListMenu->Items().Clear();
    }
    TCustomQuickBtn::BeforeDestruction();
}

void TQuickCombo::Loaded() {
    TCustomQuickBtn::Loaded();
    PopupAlign = Popup_Normal;
}

void TQuickCombo::HandleMessage(TMessage& message) {
    if (message.Msg == WM_QUERYCLICKPOPUP)
        message.Result = 1;
    else
        TCustomQuickBtn::HandleMessage(message);
}

// Items and values

bool TQuickCombo::IsSelectable(int index) const {
    return MenuSeparatorKind(FItems[index]) == TMenuLineKind::Item;
}

// Counts the selectable lines before the index. For an item, a separator and an item, index 2 has
// value 1. An index at or past the end gives the number of all selectable lines, which
// ItemsChanged uses.
int TQuickCombo::ValueOfItem(int index) const {
    int value = 0;
    for (int before = 0; before < std::min(index, FItems.Count()); ++before)
        value += IsSelectable(before) ? 1 : 0;
    return value;
}

std::optional<int> TQuickCombo::ItemOfValue(int value) const {
    // The value is counted down on selectable lines only, because && skips the decrement for the
    // rest. A negative value never meets 0 and gives nullopt.
    for (int index = 0; index < FItems.Count(); ++index)
        if (IsSelectable(index) && value-- == 0)
            return index;
    return std::nullopt;
}

// Sorts indexes and not the lines themselves, so values keep their meaning when tbSorted changes.
// Lines that compare equal stay in their original order.
std::vector<int> TQuickCombo::SortMap() const {
    std::vector<int> indexes(FItems.Count());
    std::iota(indexes.begin(), indexes.end(), 0);
    if (Options2.Has(tbSorted))
        std::ranges::stable_sort(indexes, [&](int a, int b) { return SortsBefore(FItems[a], FItems[b]); });
    return indexes;
}

void TQuickCombo::ItemsChanged(TObject*) {
    TTransBtnOptions options = Options();
    options.Put(tbDownArrow, HasChoice());
    SetOptions(options);
    ApplyDownArrowDefaults();
    // Set before the value, which is then clamped to the new range and shown again. A list without
    // selectable lines gives a maximum of -1.
    SetMax(ValueOfItem(FItems.Count()) - 1);
    SetValue(Value());
}

void TQuickCombo::SetValueEx(int value, bool notify) {
    value = ClampedValue(value);
    // Caption and image are renewed even if the value stays the same, as the text of its line may
    // have changed. FValue still holds the old value at this point, so an OnGetText handler should
    // rely on the value passed to it.
    if (!Options().Has(tbNoText))
        ShowValueInCaption(value);
    if (Options().Has(tbGlyphFromValue))
        SetILIndex(value);
    if (std::exchange(FValue, value) != value && notify)
        OnChange(this);
}

void TQuickCombo::ShowValueInCaption(int value) {
    const std::optional<int> index = ItemOfValue(value);
    std::wstring text = index ? WithAmpersandsDoubled(FItems[*index]) : std::wstring();
    // The handler receives the text with its ampersands already doubled, and what it leaves there
    // becomes the caption.
    OnGetText(this, value, text);
    SetCaption(text);
}

void TQuickCombo::StepInListOrder(int steps) {
    std::vector<int> order = SortMap();
    std::erase_if(order, [&](int index) { return !IsSelectable(index); });
    if (order.empty())
        return;
    const std::ptrdiff_t count = std::ssize(order);
    const std::ptrdiff_t position = std::ranges::find(order, ItemOfValue(Value())) - order.begin();
    // Adding count keeps the remainder from going negative, provided steps is not below -count.
    // With 5 lines, one step back from position 0 gives (0 - 1 + 5) % 5 = 4, the last line.
    SetValueEx(ValueOfItem(order[(position + steps + count) % count]), true);
    StartArrowBounce();
}

void TQuickCombo::EditItem() {
    const TKeepAlive alive(*this);
    const std::optional<int> index = ItemOfValue(Value());
    std::wstring text = index ? FItems[*index] : std::wstring();
    // False means that the name was not accepted, and the line stays as it was.
    if (!OnComboNameEdit(ClientToScreen({Metrics().Scaled(NameDialogIndent), Height() / 2}), L"Name", text))
        return;
    if (!IsDestroying())
        OnAcceptEdit(this, text);
    // The dialog ran a message loop, in which the list may have shrunk.
    if (!IsDestroying() && index && *index < FItems.Count())
        FItems.Put(*index, text);
}

// Input

void TQuickCombo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive alive(*this);
    if (button == mbLeft && IsTouchSynthesised(*this, shift)) {
        // The press made from a touch must not lead to a click on release, so the flag for it is
        // taken back.
        ControlState.Exclude(csClicked);
    } else if (button == mbX1 || button == mbX2) {
        // The side buttons step by value, in the order of the items, and ignore tbSorted, unlike
        // the wheel. Both ends wrap: with 5 values, mbX2 at 0 goes to 4.
        if (const int count = Max() + 1; count > 0)
            SetValueEx((Value() + (button == mbX1 ? 1 : -1) + count) % count, true);
    } else if (button == mbMiddle || (shift.Has(ssAlt) && HasDefaultValue())) {
        // The gesture is complete with the press, so the release is handled right here and the
        // capture given up.
        ResetToDefault();
        TCustomQuickBtn::MouseUp(button, shift, x, y);
        SetMouseCapture(false);
        StartArrowBounce();
    } else if (button != mbLeft) {
        TCustomQuickBtn::MouseDown(button, shift, x, y);
    } else if (HasChoice()) {
        OpenList();
    }
}

void TQuickCombo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive alive(*this);
    // The inherited release comes first, so the press is over before the name dialog starts its
    // own message loop.
    TCustomQuickBtn::MouseUp(button, shift, x, y);
    if (button == mbRight && Options().Has(tbCanEdit) && !IsDestroying())
        EditItem();
}

bool TQuickCombo::DoMouseWheel(TShiftState, int wheelDelta, TPoint) {
    // Away from the user is up the list.
    if (!GetCapture())
        StepInListOrder(-std::clamp(wheelDelta, -1, 1));
    return true;
}

// The list menu

void TQuickCombo::OpenList() {
    TQuickPopupMenu& menu = ListMenu();
    // A finger can get here while another combo shows its list.
    menu.CloseWindow(nullptr);
    // The menu still has the settings of the combo that used it last, so each one that matters is
    // set again here.
    menu.OnOpenWindow = OnOpenWindow;
    menu.Alignment = Options().Has(tbLeftPopupAlign) ? paRight : paLeft;
    menu.Items().Clear();
    FillMenu(menu.Items(), Bind<&TQuickCombo::EntryClick>(this));
    ShowPopup(&menu, PopupAlign == Popup_Top ? Popup_Top : Popup_Bottom, PopupMatchWidth);
}

void TQuickCombo::FillMenu(TMenuItem& root, TNotifyEvent onClick) {
    TStringList lines;
    // Each line takes its index in FItems along as its object. It arrives in the entry's Tag and
    // stays right even when the list is sorted.
    for (const int index : SortMap())
        lines.Add(FItems[index], index);

    // An item's text is never a path.
    const TScopedValue noPaths(MenuPathSeparator, std::wstring_view());
    const TMenuFolders folders = Options2.Has(tbNoTree) ? TMenuFolders::Alternating : TMenuFolders::Submenus;
    FillQuickMenuFromList(root, lines, folders, 0, onClick, Bind<&TQuickCombo::SetUpEntry>(this),
                          TMenuTags::LineObject);
}

void TQuickCombo::SetUpEntry(TMenuItem& entry) {
    const int index = entry.Tag;
    if (index < FHints.Count())
        entry.Hint = FHints[index];
    entry.SetDefault(index == ItemOfValue(Value()));

    // Zero is the default for a combo without a handler: the entry is then enabled, visible and
    // unchecked.
    int flags = 0;
    OnGetItemFlags(this, index, flags);
    entry.Enabled = (flags & ItemFlagDisabled) == 0;
    entry.Visible = (flags & ItemFlagHidden) == 0;
    entry.Break = flags & ItemFlagNewColumn ? mbBreak : mbNone;
    entry.SetChecked((flags & ItemFlagChecked) != 0);
    entry.AutoCheck = (flags & ItemFlagAutoCheck) != 0;
}

void TQuickCombo::EntryClick(TObject* entry) {
    // Tag is an index over all lines, separators included, and must be converted before it can
    // serve as a value.
    SetValueEx(ValueOfItem(static_cast<TMenuItem*>(entry)->Tag), true);
}

} // namespace rb
