#pragma once

#include "instrument/TessaPlug.h"

#include <vector>

namespace rb {

enum class TSideIOKind : std::uint8_t { Input, Output };

struct TRegisteredSideIO {
    std::int32_t Words[3];
};
static_assert(sizeof(TRegisteredSideIO) == 12);

/// The side inputs or side outputs that a plugin has registered with the host. The instrument has none.
struct TRegisteredSideIOList {
    TRegisteredSideIOList(TTessaPlug& owner, TSideIOKind kind)
        : Owner(owner), Kind(kind), HostMsgID(kind == TSideIOKind::Input    ? HostMsgSideInputs
                                              : kind == TSideIOKind::Output ? HostMsgSideOutputs
                                                                            : -1) {}

    TTessaPlug& Owner;
    const TSideIOKind Kind;
    const std::int32_t HostMsgID;
    std::vector<TRegisteredSideIO> Items;
};

} // namespace rb
