#pragma once

#include "plugin/model/MenuItemList.h"
#include "plugin/vst3/VST3HostObjects.h"
#include "runtime/Geometry.h"

#include <map>

// What the two kinds of parameter menu that a VST 3 plugin can ask for have in common. GUI thread only.

namespace rb {

// TParamMenuInfo::Flags in the lists that the VST 3 back end has its host pop up.
constexpr std::int32_t MenuEntryEnabled = 0x01;
constexpr std::int32_t MenuEntrySeparator = 0x02;
constexpr std::int32_t MenuEntryChecked = 0x04;
constexpr std::int32_t MenuEntryFromHost = 0x08;
constexpr std::int32_t MenuEntryFirstOfPlugin = 0x10; ///< The host's entries end before this one.

/// Adds the host's entries for the parameter at `paramIndex` to `list`.
void FillHostParamMenu(TVST3Plugin& plugin, TMenuItemList& list, int paramIndex);

/// The entries of one parameter's menu, as the host shows them: its own, then any that the plugin adds. The base of
/// the item lists of both kinds of menu.
class TVst3ParamItemList : public TMenuItemList {
public:
    TVst3ParamItemList(TVST3Plugin& plugin, ParamID id) : FPlugin(&plugin), FParamID(id) {}

    /// Starts over with the host's entries.
    void Refill();
    /// Runs the entry that the user picked.
    virtual void Click(int index);
    /// Empties the list for good.
    void Detach();

    /// Has the host show the list. With `inEditor`, the position counts from the editor's corner.
    tresult Popup(TPoint position, bool inEditor);

protected:
    int ParamIndex() const;
    /// False when there is no such entry of the host's.
    bool RunHostCommand(const TParamMenuInfo* entry) const;
    /// The caption, without the marks for accelerators.
    static void CopyTitle(String128& title, const TParamMenuInfo& entry);

private:
    TVST3Plugin* FPlugin;
    ParamID FParamID;
};

/// Hands out one menu for each parameter. It keeps a reference to each, so a menu that the host is still showing does
/// not die when the plugin lets go of it, and the plugin may ask for the same menu again while it shows.
template <typename Interface, typename Menu>
class TVst3MenuHandler : public TVst3HostObject<Interface> {
public:
    using TVst3HostObject<Interface>::TVst3HostObject;

    /// The menus may hold objects of the plugin's, so this comes before the module is unloaded. A menu that the
    /// plugin still holds lives on, empty.
    void ReleaseMenus() {
        for (const auto& entry : std::exchange(FMenus, {}))
            entry.second->Detach();
    }

protected:
    /// Freshly filled, and with a reference for the caller.
    Menu* ProvideMenu(ParamID id) {
        TInterfacePtr<Menu> menu;
        this->WithPlugin(L"parameter menu", [&](TVST3Plugin& plugin) {
            if (!FMenus.contains(id))
                FMenus.emplace(id, MakeVst3Object<Menu>(plugin, id));
            menu = FMenus.at(id);
            menu->Refill();
        });
        return menu.Detach();
    }

    std::map<ParamID, TInterfacePtr<Menu>> FMenus;
};

} // namespace rb
