#include "plugin/vst3/PresonusCommands.h"

namespace rb {

tresult TPresonusCommandList::getCommandInfo(std::int32_t index, TCommandInfo* info) {
    const TParamMenuInfo* const entry = GetItem(index);
    TCommandInfo command{};
    if (entry) {
        CopyTitle(command.title, *entry);
        command.flags = (entry->Flags & MenuEntryEnabled ? TCommandInfo::kCanExecute : 0) |
                        (entry->Flags & MenuEntryChecked ? TCommandInfo::kIsChecked : 0) |
                        (entry->Flags & MenuEntrySeparator ? TCommandInfo::kIsSeparator : 0);
    }
    StoreResult(info, command);
    return entry ? kResultOk : kResultFalse;
}

tresult TPresonusCommandList::executeCommand(std::int32_t index) {
    return AnswerPlugin(L"executeCommand", [&] { return RunHostCommand(GetItem(index)) ? kResultOk : kResultFalse; });
}

tresult TPresonusHostCommandHandler::popupCommandMenu(ICommandList* list, std::int32_t x, std::int32_t y,
                                                      IPlugView* view) {
    // Found by address, as a list of the plugin's own making has no type information that we could read.
    for (const auto& [id, commands] : FMenus) {
        if (commands.Get() == list)
            return commands->Popup({x, y}, view == nullptr);
    }
    return kResultFalse;
}

} // namespace rb
