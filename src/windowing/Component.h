#pragma once

#include "runtime/Method.h"
#include "runtime/Object.h"
#include "runtime/Set.h"

#include <memory>
#include <vector>

namespace rb {

enum TComponentStateMember : std::uint8_t { csLoading, csReading, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateMember, std::uint8_t>;

enum TOperation : std::uint8_t { opInsert, opRemove };

/// An object that lives in an ownership tree: controls, forms, menus and their items. GUI thread only.
///
/// Virtual calls do not reach a subclass from a constructor or destructor, so a component's life has four steps:
///
///     CreateComponent / MakeComponent:  constructor, then AfterConstruction
///     Free:                             BeforeDestruction, then the destructor
///
/// The two middle steps see the whole object. A constructor takes the owner first, and only sets defaults and creates
/// parts; a destructor only releases members. Never `new` or `delete` a component.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    /// Ends the component, and everything that it owns. A handler may free the component that raised it: the component
    /// is taken apart at once, but its memory stays valid until the message that it is handling has returned.
    void Free();

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    /// Takes a component over from its present owner.
    void InsertComponent(TComponent& component);
    void RemoveComponent(TComponent& component);

    TComponentState ComponentState() const { return FComponentState; }
    bool IsLoading() const { return FComponentState.Has(csLoading); }
    bool IsDestroying() const { return FComponentState.Has(csDestroying); }

    /// Between the two, this component and those created with it as their owner are loading: they store their
    /// properties without laying out, showing or raising events. The end calls Loaded on each of them, then on this
    /// one.
    void BeginLoading();
    void EndLoading();

    /// Has each of the two components told, through Notification, when the other is freed.
    /// Where a pointer only has to be cleared, TComponentRef is simpler.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    int Tag = 0;

protected:
    /// An override calls the inherited one first.
    virtual void AfterConstruction() {}
    /// The place to unregister callbacks and drop links. An override calls the inherited one last.
    virtual void BeforeDestruction();
    /// An override calls the inherited one first, which ends the loading state.
    virtual void Loaded();
    /// A watched component is being freed (opRemove), or a component joins or leaves this owner.
    virtual void Notification(TComponent* component, TOperation operation);
    /// Sets csDestroying here and in everything owned.
    void MarkDestroying();

private:
    template <typename T, typename... Args>
    friend T* CreateComponent(TComponent* owner, Args&&... args);
    template <typename T>
    friend class TComponentRef;
    friend class TKeepAlive;

    void CompleteConstruction();
    void CutLinks();
    void Unpin();
    std::shared_ptr<const bool> LifeSign() const;

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FWatchers;
    mutable std::shared_ptr<bool> FLifeSign;
    TComponentState FComponentState;
    int FLoadDepth = 0;
    int FPins = 0;
    bool FFreed = false;
    TComponent* FPinnedOwner = nullptr;
};

/// Keeps the memory of a component valid for a scope, even if it is freed meanwhile; IsDestroying then tells.
/// Messages hold one already. Use it round other calls that raise events, such as timer callbacks.
class [[nodiscard]] TKeepAlive {
public:
    explicit TKeepAlive(TComponent& component) : FComponent(component) { ++component.FPins; }
    TKeepAlive(const TKeepAlive&) = delete;
    TKeepAlive& operator=(const TKeepAlive&) = delete;
    ~TKeepAlive() { FComponent.Unpin(); }

private:
    TComponent& FComponent;
};

/// A pointer to a component that it does not own. It reads as null once the component is freed.
template <typename T>
class TComponentRef {
public:
    constexpr TComponentRef() = default;
    TComponentRef(T* component) : FComponent(component), FAlive(component ? component->LifeSign() : nullptr) {}

    T* get() const { return FAlive && *FAlive ? FComponent : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* FComponent = nullptr;
    std::shared_ptr<const bool> FAlive;
};

/// Frees a component at the end of its own life, unless something else (a parent, Release) has done so before.
template <typename T>
class TComponentPtr {
public:
    constexpr TComponentPtr() = default;
    explicit TComponentPtr(T* component) : FComponent(component) {}
    TComponentPtr(TComponentPtr&& other) noexcept : FComponent(std::exchange(other.FComponent, {})) {}
    template <typename Derived>
    TComponentPtr(TComponentPtr<Derived>&& other) : FComponent(other.release()) {}
    TComponentPtr& operator=(TComponentPtr&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~TComponentPtr() { reset(); }

    T* get() const { return FComponent.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    T* release() { return std::exchange(FComponent, {}).get(); }
    void reset(T* component = nullptr) {
        if (T* old = std::exchange(FComponent, component).get())
            old->Free();
    }

private:
    TComponentRef<T> FComponent;
};

/// Creates a component that `owner` frees. Pass no owner only for what joins a tree that frees it: a control that gets
/// a parent, a menu item that is inserted.
template <typename T, typename... Args>
T* CreateComponent(TComponent* owner, Args&&... args) {
    T* component = new T(owner, std::forward<Args>(args)...);
    static_cast<TComponent*>(component)->CompleteConstruction();
    return component;
}

/// Creates a component without an owner, which the returned pointer frees.
template <typename T, typename... Args>
TComponentPtr<T> MakeComponent(Args&&... args) {
    return TComponentPtr<T>(CreateComponent<T>(nullptr, std::forward<Args>(args)...));
}

} // namespace rb
