#include "gui/menus/QuickMenuItem.h"

namespace rb {

void TQuickMenuItem::Click() {
    if (!(RadioItem && Checked()))
        TMenuItem::Click();
}

bool TQuickMenuItem::IsLine() const {
    return !Flags.Has(qmfNormalCaption) && TMenuItem::IsLine();
}

bool TQuickMenuItem::IsReachable() const {
    return Flags.Has(qmfClickIfInvisible) || TMenuItem::IsReachable();
}

TQuickMenuItemFlags MenuItemFlagsOf(const TMenuItem& item) {
    const auto* quickItem = dynamic_cast<const TQuickMenuItem*>(&item);
    return quickItem ? quickItem->Flags : TQuickMenuItemFlags();
}

TMenuLineKind MenuSeparatorKind(std::wstring_view caption) {
    if (!caption.starts_with(L'-'))
        return TMenuLineKind::Item;
    return caption.size() == 1 ? TMenuLineKind::Separator : TMenuLineKind::Title;
}

TMenuLineKind MenuLineKindOf(const TMenuItem& item) {
    return item.IsLine() ? MenuSeparatorKind(item.Caption) : TMenuLineKind::Item;
}

} // namespace rb
