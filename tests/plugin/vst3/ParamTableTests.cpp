#include "plugin/vst3/Vst3ParamTable.h"
#include "runtime/Thread.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

std::vector<TVst3Param> ParamsWithIds(std::initializer_list<ParamID> ids) {
    std::vector<TVst3Param> params;
    for (const ParamID id : ids)
        params.push_back({.ID = id});
    return params;
}

// A plugin may rebuild its parameters while it hears of a value, and put those that it keeps in another order.
TEST(Vst3ParamTable, AReplacementInTheMiddleOfHandingOverLosesNoValue) {
    TVst3ParamTable table;
    table.Replace(ParamsWithIds({1, 2, 3, 4}));
    for (const ParamID id : {2, 3, 4})
        table.SetPending(id, id / 10.0);

    std::vector<ParamID> received;
    table.TakePending([&](const TVst3ParamTable::TValue& value) {
        received.push_back(value.ID);
        EXPECT_DOUBLE_EQ(value.Value, value.ID / 10.0);
        if (value.ID == 2)
            table.Replace(ParamsWithIds({4, 5, 1, 3}));
    });
    EXPECT_EQ(received, (std::vector<ParamID>{2, 4, 3}));

    // Each was handed over once, and a value of a parameter that went is gone with it.
    table.SetPending(2, 0.5);
    received.clear();
    table.TakePending([&](const TVst3ParamTable::TValue& value) { received.push_back(value.ID); });
    EXPECT_TRUE(received.empty());
}

// Another thread may replace the table between any two steps of a hand-over, and put the values in another order.
TEST(Vst3ParamTable, EveryValueIsHandedOverInTheSamePassThoughAnotherThreadReplacesTheTable) {
    TVst3ParamTable table;
    table.Replace(ParamsWithIds({1, 2, 3, 4, 5, 6, 7, 8}));
    std::atomic<bool> stop = false;
    TThread replacer([&] {
        for (bool reversed = true; !stop; reversed = !reversed)
            table.Replace(reversed ? ParamsWithIds({8, 7, 6, 5, 4, 3, 2, 1}) : ParamsWithIds({1, 2, 3, 4, 5, 6, 7, 8}));
    });
    replacer.Start();
    int incompletePasses = 0;
    for (int pass = 0; pass < 3000; ++pass) {
        for (ParamID id = 1; id <= 8; ++id)
            table.SetPending(id, pass);
        int received = 0;
        table.TakePending([&](const TVst3ParamTable::TValue&) { ++received; });
        incompletePasses += received != 8;
    }
    stop = true;
    replacer.WaitFor();
    EXPECT_EQ(incompletePasses, 0);
}

// A plugin may edit the value that it hears of again, and ask for its values to be read again each time.
TEST(Vst3ParamTable, AValueMarkedAgainWhileItIsHandedOverWaitsForTheNextTime) {
    TVst3ParamTable table;
    table.Replace(ParamsWithIds({1, 2}));
    table.SetPending(2, 0.5);
    int received = 0;
    const auto echo = [&](const TVst3ParamTable::TValue& value) {
        ++received;
        table.SetPending(value.ID, value.Value);
        table.Replace(ParamsWithIds({2, 1}));
    };
    table.TakePending(echo);
    EXPECT_EQ(received, 1);
    table.TakePending(echo);
    EXPECT_EQ(received, 2);
}

} // namespace
} // namespace rb
