#pragma once

#include "fixtures/module/ModuleFixture.h"
#include "plugin/modules/FormatModule.h"
#include "plugin/modules/GenericPlugin.h"
#include "runtime/System.h"
#include "support/RecordingHost.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace rb {

using TCalls = std::vector<std::string>;

/// Keeps the recording module loaded, so that its probe can be set before a plugin exists and read after it has gone.
class TModuleTest : public testing::Test {
protected:
    static TPluginLoadInfo InfoOf(std::int32_t uniqueID) { return {.UniqueID = uniqueID}; }

    std::unique_ptr<TGenericPlugin> Load(const TPluginLoadInfo& info = InfoOf(101)) {
        return std::make_unique<TGenericPlugin>(&Host, info, TestAudioSettings, ModulePath);
    }

    TCalls TakeCalls() { return std::exchange(Probe.Calls, {}); }

    const std::wstring ModulePath = FixturePath(L"format_module.dll");
    TLibraryHandle Library = LoadFormatModule(ModulePath);
    module_fixture::TProbe& Probe = *FindExport<module_fixture::TProbe*>(Library.get(), "Probe");
    TRecordingHost Host;
};

} // namespace rb
