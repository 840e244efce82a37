#include "runtime/Startup.h"
#include "runtime/Win32.h"

#include <gtest/gtest.h>

namespace rb {
std::span<const TLayer> ProgramLayers();
}

namespace {

/// Keeps the program's layers started while its tests run, but not while they are only listed.
class TLayersEnvironment : public testing::Environment {
    void SetUp() override { FStartup.emplace(rb::ProgramLayers()); }
    void TearDown() override { FStartup.reset(); }

    std::optional<rb::TStartup> FStartup;
};

} // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new TLayersEnvironment);
    return RUN_ALL_TESTS();
}
