#include "plugin/vst3/VST3ContextMenu.h"

#include "runtime/Guard.h"
#include "runtime/Text.h"

namespace rb {

namespace {

struct TVST3ParamMenuInfo : TParamMenuInfo {
    TInterfacePtr<IContextMenuTarget> Target;
};

TVST3ParamMenuInfo* WithTarget(TParamMenuInfo* entry) {
    return static_cast<TVST3ParamMenuInfo*>(entry);
}

std::int32_t ItemFlagsOf(const TParamMenuInfo& entry) {
    return (entry.Flags & MenuEntryEnabled ? 0 : IContextMenuItem::kIsDisabled) |
           (entry.Flags & MenuEntryChecked ? IContextMenuItem::kIsChecked : 0) |
           (entry.Flags & MenuEntrySeparator ? IContextMenuItem::kIsSeparator : 0);
}

std::int32_t EntryFlagsOf(const IContextMenuItem& item) {
    return (item.flags & IContextMenuItem::kIsDisabled ? 0 : MenuEntryEnabled) |
           (item.flags & IContextMenuItem::kIsChecked ? MenuEntryChecked : 0) |
           (item.flags & IContextMenuItem::kIsSeparator ? MenuEntrySeparator : 0);
}

} // namespace

TVST3ContextMenu::TVST3ContextMenu(TVST3Plugin& plugin, ParamID id)
    : TVst3ParamMenu(plugin, id), FHostTarget(MakeVst3Object<TVST3ContextMenuTarget>()) {
    FHostTarget->Menu = this;
}

TVST3ContextMenu::~TVST3ContextMenu() {
    FHostTarget->Menu = nullptr;
}

std::unique_ptr<TParamMenuInfo> TVST3ContextMenu::CreateItem() {
    return std::make_unique<TVST3ParamMenuInfo>();
}

void TVST3ContextMenu::ItemAdded(int, TParamMenuInfo& item) {
    if (item.Flags & MenuEntryFromHost)
        WithTarget(&item)->Target = TInterfacePtr<IContextMenuTarget>::Share(FHostTarget.Get());
}

int TVST3ContextMenu::IndexOfTag(std::int32_t tag, std::int32_t requiredFlags) const {
    for (int index = 0; index < Count(); ++index) {
        if (GetItem(index)->Tag == tag && (GetItem(index)->Flags & requiredFlags) == requiredFlags)
            return index;
    }
    return -1;
}

tresult TVST3ContextMenu::queryInterface(const TUID&, void** object) {
    *object = nullptr;
    return kResultFalse;
}

tresult TVST3ContextMenu::getItem(std::int32_t index, IContextMenuItem* item, IContextMenuTarget** target) {
    const TVST3ParamMenuInfo* const entry = WithTarget(GetItem(index));
    IContextMenuItem published{};
    if (entry) {
        CopyTitle(published.name, *entry);
        published.tag = entry->Tag;
        published.flags = ItemFlagsOf(*entry);
    }
    StoreResult(item, published);
    StoreResult(target, entry ? entry->Target.Get() : nullptr);
    return entry ? kResultOk : kInvalidArgument;
}

tresult TVST3ContextMenu::addItem(const IContextMenuItem* item, IContextMenuTarget* target) {
    const std::int32_t flags = EntryFlagsOf(*item) | (Count() == FHostEntryCount ? MenuEntryFirstOfPlugin : 0);
    const int index = AddItem(ParamIndex(), item->tag, BoundedText(item->name), flags);
    WithTarget(GetItem(index))->Target = TInterfacePtr<IContextMenuTarget>::Share(target);
    return kResultOk;
}

tresult TVST3ContextMenu::removeItem(const IContextMenuItem* item, IContextMenuTarget*) {
    const int index = IndexOfTag(item->tag, 0);
    Delete(index);
    return index >= 0 ? kResultOk : kResultFalse;
}

void TVST3ContextMenu::Click(int index) {
    const TVST3ParamMenuInfo* const entry = WithTarget(GetItem(index));
    if (!entry || RunHostCommand(entry))
        return;
    // The command may well ask for the menu again, which frees the entry.
    if (const TInterfacePtr<IContextMenuTarget> target = entry->Target)
        Guarded([&] { target->executeMenuItem(entry->Tag); });
}

tresult TVST3ContextMenuTarget::executeMenuItem(std::int32_t tag) {
    return AnswerPlugin(L"executeMenuItem",
                        [&] { return Menu && Menu->ExecuteHostEntry(tag) ? kResultOk : kResultFalse; });
}

} // namespace rb
