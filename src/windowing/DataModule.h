#pragma once

#include "windowing/Component.h"

namespace rb {

/// An owner for components that belong to no form, such as a menu that several forms share.
class TDataModule : public TComponent {
public:
    using TComponent::TComponent;

    TNotifyEvent OnCreate;
    /// Raised only when OnCreate has succeeded.
    TNotifyEvent OnDestroy;

protected:
    /// Runs Build between BeginLoading and EndLoading, then raises OnCreate.
    void AfterConstruction() override;
    void BeforeDestruction() override;
    /// Creates the module's components.
    virtual void Build() {}

private:
    bool FCreated = false;
};

} // namespace rb
