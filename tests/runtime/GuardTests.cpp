/*
 * Checks that Guarded turns hardware faults and foreign exceptions raised inside a DLL into
 * EExternalFault, and lets C++ exceptions through unchanged. The fixture loads faulty.dll for each
 * test, Export finds its functions by name, and FaultOf reduces a guarded call to the code of its
 * fault.
 */
#include "runtime/Guard.h"
#include "runtime/Handles.h"
#include "runtime/System.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

class Guard : public testing::Test {
protected:
    template <typename Function>
    Function* Export(const char* name) const {
        return FindExport<Function*>(FLibrary.get(), name);
    }

    // Answers 0 if the call ends without a fault; exceptions of other types pass on to the test.
    template <typename Call>
    static std::uint32_t FaultOf(Call call) {
        try {
            Guarded(call);
        } catch (const EExternalFault& fault) {
            return fault.Code();
        }
        return 0;
    }

private:
    TLibraryHandle FLibrary{LoadLibraryW(FixturePath(L"faulty.dll").c_str())};
};

TEST_F(Guard, TurnsFaultsIntoExceptionsAgainAndAgain) {
    constexpr DWORD OtherLanguagesException = 0xE06D7363;
    // Repeated because a guard that worked once could still be unable to catch the next fault.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(FaultOf([&] { Export<void(int*)>("WriteTo")(nullptr); }), EXCEPTION_ACCESS_VIOLATION);
        EXPECT_EQ(FaultOf([&] { Export<int(int, int)>("Divide")(1, 0); }), EXCEPTION_INT_DIVIDE_BY_ZERO);
        EXPECT_EQ(FaultOf([&] { Export<void(DWORD)>("RaiseForeign")(OtherLanguagesException); }),
                  OtherLanguagesException);
        EXPECT_EQ(Guarded([&] { return Export<int(int, int)>("Divide")(6, 3); }), 2);
    }
}

TEST_F(Guard, TheInnermostOneCatches) {
    std::uint32_t inner = 0;
    // The inner guard consumes the fault, so the outer call ends normally and answers 0.
    EXPECT_EQ(FaultOf([&] { inner = FaultOf([&] { Export<void(int*)>("WriteTo")(nullptr); }); }), 0u);
    EXPECT_EQ(inner, EXCEPTION_ACCESS_VIOLATION);
}

TEST_F(Guard, LetsCppExceptionsPass) {
    // Caught by its base class, so the exception's type has survived the guard.
    EXPECT_THROW(Guarded([] { throw EReadError(L"ours"); }), EStreamError);
    try {
        Guarded(Export<void()>("ThrowError"));
        FAIL();
    } catch (...) {
        // Asked inside the handler, while the exception is still the current one.
        EXPECT_EQ(ExceptionMessage(), L"from the plugin");
    }
}

} // namespace
} // namespace rb
