#pragma once

#include "plugin/vst3/VST3_IPSLHostCommands.h"
#include "plugin/vst3/Vst3ParamMenu.h"

namespace rb {

/// The host's menu for a parameter, as a list of commands. The plugin cannot add to it.
class TPresonusCommandList final : public TVst3Object<ICommandList>, public TVst3ParamMenu {
public:
    using TVst3ParamMenu::Popup;
    using TVst3ParamMenu::TVst3ParamMenu;

    std::int32_t getCommandCount() override { return Count(); }
    tresult getCommandInfo(std::int32_t index, TCommandInfo* info) override;
    tresult executeCommand(std::int32_t index) override;
};

class TPresonusHostCommandHandler final : public TVst3MenuHandler<IHostCommandHandler, TPresonusCommandList> {
public:
    using TVst3MenuHandler::TVst3MenuHandler;

    ICommandList* createParamCommands(ParamID id) override { return ProvideMenu(id); }
    /// Refuses a list that did not come from createParamCommands.
    tresult popupCommandMenu(ICommandList* list, std::int32_t x, std::int32_t y, IPlugView* view) override;
};

} // namespace rb
