#pragma once

#include "plugin/vst3/Vst3Base.h"
#include "runtime/InterfacePtr.h"

#include <atomic>
#include <memory>

namespace rb {

/// Base of our objects that a plugin may hold references to, from any thread. The last reference frees the object,
/// so make it with MakeVst3Object. Unless overridden, it answers a query for its own interface alone.
template <typename Interface>
class TVst3Object : public Interface {
public:
    TVst3Object() = default;
    TVst3Object(const TVst3Object&) = delete;
    TVst3Object& operator=(const TVst3Object&) = delete;
    /// Its slots follow those of the interface, where no plugin looks.
    virtual ~TVst3Object() = default;

    tresult queryInterface(const TUID& interfaceID, void** object) override {
        *object = nullptr;
        if (interfaceID != Interface::iid)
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

/// A new object, with its only reference.
template <typename Class, typename... Args>
TInterfacePtr<Class> MakeVst3Object(Args&&... args) {
    return TInterfacePtr<Class>::Adopt(std::make_unique<Class>(std::forward<Args>(args)...).release());
}

} // namespace rb
