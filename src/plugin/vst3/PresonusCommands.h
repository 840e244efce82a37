#pragma once

#include "plugin/vst3/VST3_IPSLHostCommands.h"
#include "plugin/vst3/Vst3ParamMenu.h"

namespace rb {

/// An entry of a command list, with the command by which the plugin knows it.
struct TPresonusParamMenuInfo : TParamMenuInfo {
    TCommandInfo Command{};
};

/// The entries of a command list: only the host's.
class TPresonusMenuItemList final : public TVst3ParamItemList {
public:
    using TVst3ParamItemList::TVst3ParamItemList;

    /// Null outside the list.
    TPresonusParamMenuInfo* GetEntry(int index) const { return static_cast<TPresonusParamMenuInfo*>(GetItem(index)); }
    /// False when there is no such entry.
    bool Execute(int index) const { return RunHostCommand(GetItem(index)); }

private:
    std::unique_ptr<TParamMenuInfo> CreateItem() override;
    void ItemAdded(int index, TParamMenuInfo& item) override;
};

/// The host's menu for a parameter, as a list of commands. The plugin cannot add to it.
class TPresonusCommandList final : public TVst3Object<ICommandList> {
public:
    TPresonusCommandList(TVST3Plugin& plugin, ParamID id) : FItems(plugin, id) {}

    TPresonusMenuItemList& Items() { return FItems; }
    /// Starts over with the host's entries.
    void Refill() { FItems.Refill(); }
    /// Empties the list for good.
    void Detach() { FItems.Detach(); }

    std::int32_t getCommandCount() override { return FItems.Count(); }
    tresult getCommandInfo(std::int32_t index, TCommandInfo* info) override;
    tresult executeCommand(std::int32_t index) override;

private:
    TPresonusMenuItemList FItems;
};

class TPresonusHostCommandHandler final : public TVst3MenuHandler<IHostCommandHandler, TPresonusCommandList> {
public:
    using TVst3MenuHandler::TVst3MenuHandler;

    ICommandList* createParamCommands(ParamID id) override { return ProvideMenu(id); }
    /// Refuses a list that did not come from createParamCommands.
    tresult popupCommandMenu(ICommandList* list, std::int32_t x, std::int32_t y, IPlugView* view) override;
};

} // namespace rb
