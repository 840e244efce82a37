#pragma once

#include "plugin/vst3/Vst3ParamMenu.h"

namespace rb {

class TVST3ContextMenuTarget;

/// A parameter's menu, to which the plugin may add entries. It has the host show it, or reads it and shows it itself.
class TVST3ContextMenu final : public TVst3Object<IContextMenu>, public TVst3ParamMenu {
public:
    TVST3ContextMenu(TVST3Plugin& plugin, ParamID id);
    ~TVST3ContextMenu() override;

    /// Answers no interface, not even its own.
    tresult queryInterface(const TUID& interfaceID, void** object) override;
    std::int32_t getItemCount() override { return Count(); }
    /// The target comes without a reference.
    tresult getItem(std::int32_t index, IContextMenuItem* item, IContextMenuTarget** target) override;
    tresult addItem(const IContextMenuItem* item, IContextMenuTarget* target) override;
    /// The first entry with the item's tag, whatever its target.
    tresult removeItem(const IContextMenuItem* item, IContextMenuTarget* target) override;
    tresult popup(std::int32_t x, std::int32_t y) override { return Popup({x, y}, true); }

    void Click(int index) override;
    /// Runs the host's entry with that tag. False when there is none.
    bool ExecuteHostEntry(std::int32_t tag) const {
        return RunHostCommand(GetItem(IndexOfTag(tag, MenuEntryFromHost)));
    }

private:
    std::unique_ptr<TParamMenuInfo> CreateItem() override;
    void ItemAdded(int index, TParamMenuInfo& item) override;
    int IndexOfTag(std::int32_t tag, std::int32_t requiredFlags) const;

    TInterfacePtr<TVST3ContextMenuTarget> FHostTarget;
};

/// The target of the host's entries, for a plugin that shows the menu itself.
class TVST3ContextMenuTarget final : public TVst3Object<IContextMenuTarget> {
public:
    const TVST3ContextMenu* Menu = nullptr; ///< Null once it is gone.

    tresult executeMenuItem(std::int32_t tag) override;
};

class TVST3ComponentHandler3 final : public TVst3MenuHandler<IComponentHandler3, TVST3ContextMenu> {
public:
    using TVst3MenuHandler::TVst3MenuHandler;

    IContextMenu* createContextMenu(IPlugView* view, const ParamID* id) override {
        return view && id ? ProvideMenu(*id) : nullptr;
    }
};

} // namespace rb
