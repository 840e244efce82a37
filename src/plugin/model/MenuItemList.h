#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

/// One entry of a parameter's context menu. A back end derives from it to keep what it needs when the entry is picked.
struct TParamMenuInfo {
    virtual ~TParamMenuInfo() = default;

    int ParamIndex = 0;
    std::int32_t Tag = 0;
    std::wstring Caption;
    std::int32_t Flags = 0; ///< In the terms of the back end that added it.
};

/// The entries of a parameter's context menu, which a back end collects and its host shows.
class TMenuItemList {
public:
    virtual ~TMenuItemList() = default;

    /// The new entry's index, or -1 when CreateItem made none.
    int AddItem(int paramIndex, std::int32_t tag, std::wstring_view caption, std::int32_t flags);
    /// An index outside the list is ignored.
    void Delete(int index);
    void Clear() { FItems.clear(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    /// Null outside the list.
    TParamMenuInfo* GetItem(int index) const;

protected:
    virtual std::unique_ptr<TParamMenuInfo> CreateItem();
    /// Runs once the entry is filled and in the list.
    virtual void ItemAdded(int index, TParamMenuInfo& item);

private:
    std::vector<std::unique_ptr<TParamMenuInfo>> FItems;
};

} // namespace rb
