/*
 * Builds a parameter's context menu from the host's entries, followed by those the plugin adds.
 * Each entry carries an item and a target, so either side can show the menu. A pick in the host's
 * menu arrives at Click, which runs the host's command or calls the plugin's target. A pick in a
 * menu that the plugin shows comes back through the list's own target, which finds the host's
 * entry by its tag.
 */
#include "plugin/vst3/VST3ContextMenu.h"

#include "runtime/Guard.h"
#include "runtime/Text.h"

namespace rb {

namespace {

std::int32_t ItemFlagsOf(const TParamMenuInfo& entry) {
    // The plugin's flag has the opposite sense: an entry without MenuEntryEnabled becomes
    // kIsDisabled, and EntryFlagsOf turns it back.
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

TVST3MenuItemList::TVST3MenuItemList(TVST3Plugin& plugin, ParamID id)
    : TVst3ParamItemList(plugin, id), FTarget(MakeVst3Object<TVST3ContextMenuTarget>()) {
    FTarget->Menu = this;
}

TVST3MenuItemList::~TVST3MenuItemList() {
    // A plugin may still hold a reference to the target, which must then find no list instead of a
    // dangling pointer.
    FTarget->Menu = nullptr;
}

std::unique_ptr<TParamMenuInfo> TVST3MenuItemList::CreateItem() {
    return std::make_unique<TVST3ParamMenuInfo>();
}

void TVST3MenuItemList::ItemAdded(int, TParamMenuInfo& item) {
    auto& entry = static_cast<TVST3ParamMenuInfo&>(item);
    CopyTitle(entry.Item.name, entry);
    entry.Item.tag = entry.Tag;
    entry.Item.flags = ItemFlagsOf(entry);
    // Entries of the plugin's own get their target from AddPluginMenuItem, once they are in the
    // list.
    if (entry.Flags & MenuEntryFromHost)
        entry.Target = TInterfacePtr<IContextMenuTarget>::Share(FTarget.Get());
}

int TVST3MenuItemList::IndexOfTag(std::int32_t tag, std::int32_t requiredFlags) const {
    for (int index = 0; index < Count(); ++index) {
        // Requiring flags matters when a plugin reuses a host tag: asking for MenuEntryFromHost
        // skips the plugin's entry.
        if (GetItem(index)->Tag == tag && (GetItem(index)->Flags & requiredFlags) == requiredFlags)
            return index;
    }
    return -1;
}

void TVST3MenuItemList::Click(int index) {
    const TVST3ParamMenuInfo* const entry = GetEntry(index);
    // RunHostCommand answers true when it has dealt with the entry, so only the others go on to a
    // target.
    if (!entry || RunHostCommand(entry))
        return;
    // The command may well ask for the menu again, which frees the entry.
    if (const TInterfacePtr<IContextMenuTarget> target = entry->Target)
        Guarded([&, tag = entry->Tag] { target->executeMenuItem(tag); });
}

int AddPluginMenuItem(TVST3MenuItemList& list, int paramIndex, const IContextMenuItem& item,
                      IContextMenuTarget* target) {
    // Only the entry added straight after the host's is marked: with five host entries, the first
    // addition sees a count of five, the next sees six.
    const std::int32_t flags = EntryFlagsOf(item) | (list.Count() == list.HostEntryCount ? MenuEntryFirstOfPlugin : 0);
    const int index = list.AddItem(paramIndex, item.tag, BoundedText(item.name), flags);
    list.GetEntry(index)->Target = TInterfacePtr<IContextMenuTarget>::Share(target);
    return index;
}

void TVST3ContextMenu::Refill() {
    FItems.Refill();
    // Counted before the plugin can add anything, as AddPluginMenuItem compares against this
    // number.
    FItems.HostEntryCount = FItems.Count();
}

tresult TVST3ContextMenu::getItem(std::int32_t index, IContextMenuItem* item, IContextMenuTarget** target) {
    const TVST3ParamMenuInfo* const entry = FItems.GetEntry(index);
    StoreResult(item, entry ? entry->Item : IContextMenuItem{});
    StoreResult(target, entry ? entry->Target.Get() : nullptr);
    return entry ? kResultOk : kInvalidArgument;
}

tresult TVST3ContextMenu::addItem(const IContextMenuItem* item, IContextMenuTarget* target) {
    if (!item)
        return kInvalidArgument;
    return AnswerPlugin(L"addItem", [&] {
        AddPluginMenuItem(FItems, FItems.ParamIndex(), *item, target);
        return kResultOk;
    });
}

tresult TVST3ContextMenu::removeItem(const IContextMenuItem* item, IContextMenuTarget*) {
    // A null item or an unknown tag gives -1, which is answered with kResultFalse.
    const int index = item ? FItems.IndexOfTag(item->tag) : -1;
    FItems.Delete(index);
    return index >= 0 ? kResultOk : kResultFalse;
}

tresult TVST3ContextMenuTarget::executeMenuItem(std::int32_t tag) {
    return AnswerPlugin(L"executeMenuItem",
                        [&] { return Menu && Menu->ExecuteHostEntry(tag) ? kResultOk : kResultFalse; });
}

} // namespace rb
