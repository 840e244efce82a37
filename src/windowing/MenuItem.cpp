#include "windowing/MenuItem.h"

#include "runtime/Exceptions.h"
#include "windowing/Menu.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace rb {
namespace {

std::unordered_map<WORD, TMenuItem*> ItemsByCommand;
WORD LastCommand = 0;

/// The numbers go round, so that a command which outlives its item in the queue does not reach the next new one.
WORD AssignCommand(TMenuItem* item) {
    if (ItemsByCommand.size() == std::numeric_limits<WORD>::max())
        throw EOutOfResources(L"There are too many menu items");
    while (++LastCommand == 0 || !ItemsByCommand.try_emplace(LastCommand, item).second) {
    }
    return LastCommand;
}

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw EListError(L"Menu index out of range (" + std::to_wstring(index) + L")");
}

} // namespace

TMenuItem* FindMenuCommand(WORD command) {
    const auto found = ItemsByCommand.find(command);
    return found == ItemsByCommand.end() || found->second->IsDestroying() ? nullptr : found->second;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), FCommand(AssignCommand(this)) {}

TMenuItem::~TMenuItem() {
    LeaveTree();
    ItemsByCommand.erase(FCommand);
}

void TMenuItem::BeforeDestruction() {
    LeaveTree();
    TComponent::BeforeDestruction();
}

void TMenuItem::LeaveParent() {
    if (FParent)
        std::erase(std::exchange(FParent, nullptr)->FItems, this);
}

void TMenuItem::LeaveTree() {
    LeaveParent();
    Clear();
    FMenu = nullptr;
}

void TMenuItem::Clear() {
    while (!FItems.empty()) {
        TMenuItem* item = FItems.back();
        FItems.pop_back();
        item->FParent = nullptr;
        item->Free();
    }
}

TMenu* TMenuItem::GetParentMenu() const {
    return FParent ? FParent->GetParentMenu() : FMenu;
}

TMenuItem& TMenuItem::Item(int index) const {
    CheckIndex(index, Count());
    return *FItems[index];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    const auto found = std::ranges::find(FItems, item);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    CheckIndex(index, Count() + 1);
    for (const TMenuItem* above = this; above; above = above->FParent)
        if (above == item)
            throw EInvalidOperation(L"A menu item cannot be inside itself");
    item->LeaveParent();
    FItems.insert(FItems.begin() + std::min(index, Count()), item);
    item->FParent = this;
}

void TMenuItem::SetChecked(bool checked) {
    if (checked && RadioItem && FParent)
        for (TMenuItem* sibling : FParent->FItems)
            if (sibling->RadioItem && sibling->GroupIndex == GroupIndex)
                sibling->FChecked = false;
    FChecked = checked;
}

void TMenuItem::SetDefault(bool isDefault) {
    if (isDefault && FParent)
        for (TMenuItem* sibling : FParent->FItems)
            sibling->FDefault = false;
    FDefault = isDefault;
}

void TMenuItem::Click() {
    if (!Enabled)
        return;
    const TKeepAlive alive(*this);
    if (AutoCheck)
        SetChecked(!FChecked);
    OnClick(this);
}

bool TMenuItem::IsLine() const {
    return Caption.starts_with(L'-');
}

bool TMenuItem::IsReachable() const {
    for (const TMenuItem* above = FParent; above; above = above->FParent)
        if (!above->Visible || !above->Enabled)
            return false;
    return Visible;
}

// Of each run of separators only the last stays, and only if an item follows it and it has one above it or a title.
void TMenuItem::RethinkLines() {
    if (const TMenu* menu = GetParentMenu(); menu && menu->AutoLineReduction == maManual)
        return;
    TMenuItem* lastLine = nullptr;
    bool itemAbove = false;
    for (TMenuItem* item : FItems) {
        if (std::exchange(item->FReducedLine, false))
            item->Visible = true;
        if (!item->Visible)
            continue;
        if (item->IsLine()) {
            item->Visible = false;
            item->FReducedLine = true;
            lastLine = item;
            continue;
        }
        if (lastLine && (itemAbove || lastLine->Caption.size() > 1)) {
            lastLine->Visible = true;
            lastLine->FReducedLine = false;
        }
        lastLine = nullptr;
        itemAbove = true;
    }
}

} // namespace rb
