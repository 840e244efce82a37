#pragma once

#include <cstddef>
#include <utility>

namespace rb {

/// Holds one reference to a reference-counted object, whose operations are either AddRef and Release, as in COM, or
/// addRef and release, as in VST 3.
template <typename Interface>
class TInterfacePtr {
public:
    TInterfacePtr() = default;
    TInterfacePtr(std::nullptr_t) {}
    TInterfacePtr(const TInterfacePtr& other) : FObject(AddReference(other.FObject)) {}
    TInterfacePtr(TInterfacePtr&& other) noexcept : FObject(other.Detach()) {}
    TInterfacePtr& operator=(TInterfacePtr other) noexcept {
        std::swap(FObject, other.FObject);
        return *this;
    }
    ~TInterfacePtr() { Reset(); }

    /// Takes over a reference that the caller already holds.
    static TInterfacePtr Adopt(Interface* object) {
        TInterfacePtr result;
        result.FObject = object;
        return result;
    }
    /// Takes a reference of its own.
    static TInterfacePtr Share(Interface* object) { return Adopt(AddReference(object)); }

    Interface* Get() const { return FObject; }
    Interface* operator->() const { return FObject; }
    Interface& operator*() const { return *FObject; }
    explicit operator bool() const { return FObject != nullptr; }

    /// Hands the reference to the caller.
    Interface* Detach() { return std::exchange(FObject, nullptr); }

    void Reset() {
        if (Interface* object = Detach()) {
            if constexpr (requires { object->Release(); })
                object->Release();
            else
                object->release();
        }
    }

    /// Lets go of the object and offers the place as the out parameter of a call that returns a reference.
    Interface** Put() {
        Reset();
        return &FObject;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

private:
    static Interface* AddReference(Interface* object) {
        if (object) {
            if constexpr (requires { object->AddRef(); })
                object->AddRef();
            else
                object->addRef();
        }
        return object;
    }

    Interface* FObject = nullptr;
};

} // namespace rb
