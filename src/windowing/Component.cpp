#include "windowing/Component.h"

#include <algorithm>

namespace rb {

TComponent::TComponent(TComponent* owner) {
    if (owner)
        owner->InsertComponent(*this);
}

// After Free there is nothing left to cut. There is when a constructor has raised.
TComponent::~TComponent() {
    MarkDestroying();
    CutLinks();
    if (FPinnedOwner)
        FPinnedOwner->Unpin();
}

void TComponent::CompleteConstruction() {
    if (FOwner && FOwner->FLoadDepth > 0)
        FComponentState += {csLoading, csReading};
    try {
        AfterConstruction();
    } catch (...) {
        Free();
        throw;
    }
}

void TComponent::Free() {
    if (std::exchange(FFreed, true))
        return;
    // Code that is still running in this component may raise events, and their handlers are usually its owner's.
    if (FPins > 0 && FOwner) {
        FPinnedOwner = FOwner;
        ++FOwner->FPins;
    }
    const TKeepAlive alive(*this);
    MarkDestroying();
    BeforeDestruction();
}

void TComponent::Unpin() {
    // The last pin stays, so that one taken and dropped by a destructor cannot delete the component again.
    if (FFreed && FPins == 1)
        delete this;
    else
        --FPins;
}

void TComponent::MarkDestroying() {
    FComponentState.Include(csDestroying);
    for (TComponent* component : FComponents)
        component->MarkDestroying();
}

void TComponent::BeforeDestruction() {
    CutLinks();
}

void TComponent::CutLinks() {
    if (FLifeSign)
        *FLifeSign = false;
    while (!FWatchers.empty()) {
        TComponent* watcher = FWatchers.back();
        RemoveFreeNotification(watcher);
        watcher->Notification(this, opRemove);
    }
    while (!FComponents.empty()) {
        TComponent& component = *FComponents.back();
        if (component.FFreed)
            RemoveComponent(component);
        else
            component.Free();
    }
    if (FOwner)
        FOwner->RemoveComponent(*this);
}

std::shared_ptr<const bool> TComponent::LifeSign() const {
    if (!FLifeSign)
        FLifeSign = std::make_shared<bool>(!FFreed);
    return FLifeSign;
}

void TComponent::InsertComponent(TComponent& component) {
    if (component.FOwner)
        component.FOwner->RemoveComponent(component);
    FComponents.push_back(&component);
    component.FOwner = this;
    Notification(&component, opInsert);
}

void TComponent::RemoveComponent(TComponent& component) {
    if (component.FOwner != this)
        return;
    std::erase(FComponents, &component);
    component.FOwner = nullptr;
    Notification(&component, opRemove);
}

void TComponent::BeginLoading() {
    ++FLoadDepth;
    FComponentState += {csLoading, csReading};
}

void TComponent::EndLoading() {
    if (FLoadDepth == 0 || --FLoadDepth > 0)
        return;
    std::vector<TComponentRef<TComponent>> loaded(FComponents.begin(), FComponents.end());
    loaded.push_back(this);
    for (TComponent* component : loaded)
        component->FComponentState.Exclude(csReading);
    for (TComponent* component : loaded)
        if (component && component->IsLoading())
            component->Loaded();
}

void TComponent::Loaded() {
    FComponentState.Exclude(csLoading);
}

void TComponent::FreeNotification(TComponent* other) {
    if (!other || other == this || std::ranges::count(FWatchers, other) > 0)
        return;
    FWatchers.push_back(other);
    other->FWatchers.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    if (std::erase(FWatchers, other) > 0)
        std::erase(other->FWatchers, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

} // namespace rb
