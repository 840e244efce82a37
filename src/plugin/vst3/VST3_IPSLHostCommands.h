/*
 * The plugin asks the handler for the commands of one parameter and gets a list, whose entries it
 * can read and run by index, or which it can hand back to be shown as a menu.
 */
#pragma once

#include "plugin/vst3/Vst3Edit.h"

// The PreSonus extension of VST 3 by which a plugin shows the host's commands for a parameter.

namespace rb {

struct TCommandInfo {
    enum TFlag : std::int32_t { kCanExecute = 0x1, kIsSeparator = 0x2, kIsChecked = 0x4 };

    String128 title;
    // Holds TFlag bits combined, and sits at 256, straight after 128 characters of two bytes.
    std::int32_t flags;
};
static_assert(sizeof(TCommandInfo) == 260 && offsetof(TCommandInfo, flags) == 256);

struct ICommandList : FUnknown {
    static constexpr TUID iid = MakeTUID(0xC5A687DB, 0x82F344E9, 0xB378254A, 0x47C4D712);

    virtual std::int32_t getCommandCount() = 0;
    virtual tresult getCommandInfo(std::int32_t index, TCommandInfo* info) = 0;
    virtual tresult executeCommand(std::int32_t index) = 0;
};

struct IHostCommandHandler : FUnknown {
    static constexpr TUID iid = MakeTUID(0xF92032CD, 0x7A84407C, 0xABE6F863, 0x058EA6C2);

    virtual ICommandList* createParamCommands(ParamID id) = 0;
    virtual tresult popupCommandMenu(ICommandList* list, std::int32_t x, std::int32_t y, IPlugView* view) = 0;
};

} // namespace rb
