#pragma once

#include "plugin/model/PlugClass.h"
#include "runtime/Guid.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

/// One of the plugins that a shell, a library with several of them, offers.
struct TShellPluginInfo {
    TPlugClass Type = pcVSTEffect;
    std::int32_t UniqueID = 0;
    std::wstring Name;
    TGuid ClassID{};
    std::int32_t InputCount = 0;
    std::int32_t OutputCount = 0;
};

/// A shell's plugins, sorted by name. Names that differ only in the case of a to z are the same name.
class TShellPluginInfoList {
public:
    /// Replaces the values of an entry that has the name already. The result is good until the list changes.
    const TShellPluginInfo& Add(std::wstring_view name, TPlugClass type, std::int32_t uniqueID, const TGuid& classID,
                                std::int32_t inputCount, std::int32_t outputCount);
    /// Null only clears.
    void Assign(const TShellPluginInfoList* other);
    void Clear() { FItems.clear(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    /// Null outside the list.
    const TShellPluginInfo* GetItem(int index) const;
    /// -1 when absent.
    int IndexOf(std::wstring_view name) const;

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    /// Where the name is, or belongs.
    int PlaceOf(std::wstring_view name) const;

    std::vector<TShellPluginInfo> FItems;
};

} // namespace rb
