#include "windowing/DataModule.h"

#include "windowing/Application.h"

namespace rb {

void TDataModule::AfterConstruction() {
    TComponent::AfterConstruction();
    BeginLoading();
    Build();
    EndLoading();
    OnCreate(this);
    FCreated = true;
}

void TDataModule::BeforeDestruction() {
    if (FCreated)
        ReportingExceptions([&] { OnDestroy(this); });
    TComponent::BeforeDestruction();
}

} // namespace rb
