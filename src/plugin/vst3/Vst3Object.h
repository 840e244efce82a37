#pragma once

#include "plugin/vst3/Vst3Base.h"
#include "runtime/InterfacePtr.h"
#include "runtime/Logging.h"

#include <atomic>
#include <memory>

namespace rb {

/// Base of our objects that a plugin may hold references to, from any thread. The last reference frees the object,
/// so make it with MakeVst3Object. Unless overridden, it answers a query for its own interface and for FUnknown, as
/// every object of the interface must.
template <typename Interface>
class TVst3Object : public Interface {
public:
    TVst3Object() = default;
    TVst3Object(const TVst3Object&) = delete;
    TVst3Object& operator=(const TVst3Object&) = delete;
    /// Its slots follow those of the interface, where no plugin looks.
    virtual ~TVst3Object() = default;

    tresult queryInterface(const TUID& interfaceID, void** object) override {
        if (!object)
            return kInvalidArgument;
        *object = nullptr;
        if (interfaceID != Interface::iid && interfaceID != FUnknown::iid)
            return kResultFalse;
        addRef();
        *object = static_cast<Interface*>(this);
        return kResultOk;
    }

    std::uint32_t addRef() override { return ++FReferences; }

    std::uint32_t release() override {
        const std::int32_t left = --FReferences;
        if (left == 0)
            std::default_delete<TVst3Object>()(this);
        return left;
    }

private:
    std::atomic<std::int32_t> FReferences = 1;
};

/// Stores a result for a plugin, which passes null when it does not want it.
template <typename Value>
void StoreResult(Value* place, std::type_identity_t<Value> value) {
    if (place)
        *place = value;
}

/// Runs the body of an operation that a plugin has called, which no exception may leave.
template <typename Body>
tresult AnswerPlugin(std::wstring_view operation, Body body) {
    try {
        return body();
    } catch (...) {
        LogException(operation);
        return kResultFalse;
    }
}

/// A new object, with its only reference.
template <typename Class, typename... Args>
TInterfacePtr<Class> MakeVst3Object(Args&&... args) {
    return TInterfacePtr<Class>::Adopt(std::make_unique<Class>(std::forward<Args>(args)...).release());
}

} // namespace rb
