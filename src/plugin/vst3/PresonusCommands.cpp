/*
 * Offers the host's menu entries for a parameter to the plugin as commands. Each entry gets its
 * command filled in as it is added, so getCommandInfo only copies it out. A command is run by
 * index through the list, and a popup request is first matched to one of the handler's own menus.
 */
#include "plugin/vst3/PresonusCommands.h"

namespace rb {

std::unique_ptr<TParamMenuInfo> TPresonusMenuItemList::CreateItem() {
    return std::make_unique<TPresonusParamMenuInfo>();
}

void TPresonusMenuItemList::ItemAdded(int, TParamMenuInfo& item) {
    // The cast holds because CreateItem makes every entry of this list.
    auto& entry = static_cast<TPresonusParamMenuInfo&>(item);
    CopyTitle(entry.Command.title, entry);
    entry.Command.flags = (entry.Flags & MenuEntryEnabled ? TCommandInfo::kCanExecute : 0) |
                          (entry.Flags & MenuEntryChecked ? TCommandInfo::kIsChecked : 0) |
                          (entry.Flags & MenuEntrySeparator ? TCommandInfo::kIsSeparator : 0);
}

tresult TPresonusCommandList::getCommandInfo(std::int32_t index, TCommandInfo* info) {
    const TPresonusParamMenuInfo* const entry = FItems.GetEntry(index);
    // A bad index still overwrites `info`, with an empty command, so the plugin does not read
    // stale data.
    StoreResult(info, entry ? entry->Command : TCommandInfo{});
    return entry ? kResultOk : kResultFalse;
}

tresult TPresonusCommandList::executeCommand(std::int32_t index) {
    return AnswerPlugin(L"executeCommand", [&] { return FItems.Execute(index) ? kResultOk : kResultFalse; });
}

tresult TPresonusHostCommandHandler::popupCommandMenu(ICommandList* list, std::int32_t x, std::int32_t y,
                                                      IPlugView* view) {
    // Found by address, as a list of the plugin's own making has no type information that we could read.
    for (const auto& [id, commands] : FMenus) {
        if (commands.Get() == list)
            return commands->Items().Popup({x, y}, view == nullptr);
    }
    return kResultFalse;
}

} // namespace rb
