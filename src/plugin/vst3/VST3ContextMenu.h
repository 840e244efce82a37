#pragma once

#include "plugin/vst3/Vst3ParamMenu.h"

namespace rb {

class TVST3ContextMenuTarget;

/// An entry of a context menu, with the item and the target by which a plugin that reads the menu knows it.
struct TVST3ParamMenuInfo : TParamMenuInfo {
    IContextMenuItem Item{};
    /// The list's own target for the host's entries; whatever the plugin gave for its own, or null.
    TInterfacePtr<IContextMenuTarget> Target;
};

/// The entries of a context menu. Those of the plugin run its targets when they are picked.
class TVST3MenuItemList final : public TVst3ParamItemList {
public:
    TVST3MenuItemList(TVST3Plugin& plugin, ParamID id);
    ~TVST3MenuItemList() override;

    int HostEntryCount = 0; ///< The entries before it are the host's.

    /// Null outside the list.
    TVST3ParamMenuInfo* GetEntry(int index) const { return static_cast<TVST3ParamMenuInfo*>(GetItem(index)); }
    /// The first entry with the tag and all of `requiredFlags`, or -1.
    int IndexOfTag(std::int32_t tag, std::int32_t requiredFlags = 0) const;
    /// Runs the host's entry with that tag. False when there is none.
    bool ExecuteHostEntry(std::int32_t tag) const {
        return RunHostCommand(GetItem(IndexOfTag(tag, MenuEntryFromHost)));
    }
    void Click(int index) override;

    using TVst3ParamItemList::ParamIndex;

private:
    std::unique_ptr<TParamMenuInfo> CreateItem() override;
    void ItemAdded(int index, TParamMenuInfo& item) override;

    TInterfacePtr<TVST3ContextMenuTarget> FTarget;
};

/// Adds an entry that the plugin asks for, after those of the host, and answers its index.
int AddPluginMenuItem(TVST3MenuItemList& list, int paramIndex, const IContextMenuItem& item,
                      IContextMenuTarget* target);

/// A parameter's menu, to which the plugin may add entries. It has the host show it, or reads it and shows it itself.
class TVST3ContextMenu final : public TVst3Object<IContextMenu> {
public:
    TVST3ContextMenu(TVST3Plugin& plugin, ParamID id) : FItems(plugin, id) {}

    TVST3MenuItemList& Items() { return FItems; }
    /// Starts over with the host's entries.
    void Refill();
    /// Empties the menu for good.
    void Detach() { FItems.Detach(); }

    std::int32_t getItemCount() override { return FItems.Count(); }
    /// The target comes without a reference.
    tresult getItem(std::int32_t index, IContextMenuItem* item, IContextMenuTarget** target) override;
    tresult addItem(const IContextMenuItem* item, IContextMenuTarget* target) override;
    /// The first entry with the item's tag, whatever its target.
    tresult removeItem(const IContextMenuItem* item, IContextMenuTarget* target) override;
    tresult popup(std::int32_t x, std::int32_t y) override { return FItems.Popup({x, y}, true); }

private:
    TVST3MenuItemList FItems;
};

/// The target of the host's entries, for a plugin that shows the menu itself.
class TVST3ContextMenuTarget final : public TVst3Object<IContextMenuTarget> {
public:
    const TVST3MenuItemList* Menu = nullptr; ///< Null once it is gone.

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
