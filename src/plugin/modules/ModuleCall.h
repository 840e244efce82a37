#pragma once

#include "runtime/Guard.h"

namespace rb {

/// Calls a slot of one of a module's objects, under the guard. Without the object, the answer is 0.
template <typename Object, typename Slot, typename... Args>
auto CallSlot(Object* object, Slot slot, Args... args) {
    const auto call = [&] { return (object->*slot)(args...); };
    return object ? Guarded(call) : decltype(call())();
}

} // namespace rb
