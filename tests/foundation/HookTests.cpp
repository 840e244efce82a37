#include "foundation/ApiHook.h"
#include "foundation/DllHooks.h"
#include "foundation/ErrorMode.h"
#include "runtime/Guard.h"
#include "runtime/Handles.h"
#include "runtime/System.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

class Hooks : public testing::Test {
protected:
    UINT ModuleSetsErrorMode(UINT mode) const {
        return FindExport<UINT (*)(UINT)>(Module.get(), "ChangeErrorMode")(mode);
    }

    const TScopedErrorMode Mode{SEM_FAILCRITICALERRORS};
    TLibraryHandle Module{LoadLibraryW(FixturePath(L"sibling.dll").c_str())};
};

UINT WINAPI AnswerTheSuccessor(UINT mode) {
    return mode + 1;
}

/// Unchecked even in the checked build, so that a bad address faults as it would in foreign code.
[[gnu::no_sanitize_undefined, gnu::noinline]] int ReadWord(std::uintptr_t address) {
    return *reinterpret_cast<volatile int*>(address);
}

void ReadFrom(std::uintptr_t address) {
    Guarded([=] { return ReadWord(address); });
}

TEST_F(Hooks, OneImportIsRedirectedUntilTheHookIsGone) {
    void* const replacement = reinterpret_cast<void*>(&AnswerTheSuccessor);
    {
        TApiHook hook("kErNeL32.DLL", "SetErrorMode", Module.get());
        ASSERT_TRUE(hook.Hook(replacement));
        ASSERT_TRUE(hook.Hook(replacement));
        EXPECT_EQ(ModuleSetsErrorMode(41), 42U);
    }
    EXPECT_EQ(ModuleSetsErrorMode(0), UINT{SEM_FAILCRITICALERRORS});

    EXPECT_FALSE(TApiHook("kernel32.dll", "Beep", Module.get()).Hook(replacement));
    EXPECT_FALSE(TApiHook("kernel32.dll", "NoSuchFunction", Module.get()).Hook(replacement));
    EXPECT_FALSE(TApiHook("nosuch.dll", "SetErrorMode", Module.get()).Hook(replacement));
    EXPECT_TRUE(TApiHook("kernel32.dll", "SetErrorMode", nullptr).Hook(replacement));
}

TEST_F(Hooks, AQuietModuleShowsNoBoxesAndLeavesTheErrorMode) {
    InstallDllHooks(Module.get(), false);
    InstallDllHooks(Module.get(), true);
    EXPECT_EQ(FindExport<int (*)()>(Module.get(), "ShowEveryMessageBox")(), 0);
    EXPECT_EQ(ModuleSetsErrorMode(0), 0U);
    EXPECT_EQ(SetErrorMode(SEM_NOOPENFILEERRORBOX), UINT{SEM_FAILCRITICALERRORS}) << "other modules are not hooked";
    RemoveDllHooks();
    EXPECT_EQ(ModuleSetsErrorMode(0), UINT{SEM_NOOPENFILEERRORBOX});

    InstallDllHooks(Module.get(), true);
    Module.reset();
    RemoveDllHooks(); // Must not write to where the module was.
}

TEST_F(Hooks, ANullAccessEndsAQuietProcess) {
    EXPECT_EXIT((SetSilentErrorMode(true), ReadFrom(0)), testing::ExitedWithCode(0), "");
}

TEST_F(Hooks, TheCrashHandlerPassesOtherFaultsOnAndIsRemovedAtShutDown) {
    SetSilentErrorMode(true);
    SetSilentErrorMode(true);
    EXPECT_EQ(GetErrorMode(), 0x8003U);
    DoneDllHooks();

    // In a child, because a handler that wrongly ended this process would do so with the code for success.
    const auto survive = [](std::uintptr_t address, bool shutDown) {
        SetSilentErrorMode(true);
        SetSilentErrorMode(true);
        if (shutDown)
            DoneDllHooks();
        EXPECT_THROW(ReadFrom(address), EExternalFault);
        ExitProcess(7);
    };
    EXPECT_EXIT(survive(16, false), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(survive(0, true), testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace rb
