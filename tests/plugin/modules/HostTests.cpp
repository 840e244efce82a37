/*
 * Calls the host from the module's side and checks what arrives at the plugin's owner. Calls go by
 * slot number through the function table that the module received, pass through the plugin's host
 * object, and end in an owner that writes down the arguments. On the way texts are converted from
 * UTF-8, flags are reduced to yes or no, and nulls and exceptions are caught. The slot numbers and
 * argument types are a binary contract, so a changed order in the table shows up here.
 */
#include "plugin/modules/ModuleTest.h"
#include "runtime/Exceptions.h"

namespace rb {
namespace {

/// Writes down every argument, also of the operations that only a format module uses.
class TAttentiveHost : public TRecordingHost {
public:
    bool CanResizeEditor() override { return true; }
    void PluginReady() override { Note(L"ready"); }
    void InfoChanged(int flags, bool reread, std::int32_t detail) override { Numbers(L"info", flags, reread, detail); }
    void Op9(std::int32_t value) override { Numbers(L"op9", value); }
    void Op22(std::int32_t value) override { Numbers(L"op22", value); }
    void Op23(std::int32_t value) override { Numbers(L"op23", value); }
    void Op26(std::int32_t value) override { Numbers(L"op26", value); }
    void Op29(std::int32_t value) override { Numbers(L"op29", value); }
    std::int32_t Op21(std::int32_t index, bool flag, std::int32_t detail) override {
        // The fixed answer 42 also serves as true where the result is a bool, as in
        // IsPinConnected.
        return Numbers(L"op21", index, flag, detail);
    }
    void ShowHint(std::wstring_view text, bool asStatus) override { Numbers(text, asStatus); }
    void LogMessage(std::wstring_view text, bool verbose, int step, bool show) override {
        Numbers(text, verbose, step, show);
    }
    bool CanAutomateParam(int index) override {
        // Gives the tests an owner that throws, to show that no exception crosses into the module.
        if (index < 0)
            throw EListError(L"No such parameter");
        return index == 4;
    }
    bool IsPinConnected(int index, bool isInput, std::int32_t detail) override {
        return Numbers(L"pin", index, isInput, detail);
    }
    std::int32_t ConvertTime(TTimeConversion direction, std::int32_t value) override {
        // The two directions give different results, 50 becoming 500 or 5, so a mixed-up direction
        // cannot pass unnoticed.
        return direction == TTimeConversion::TicksToSamples ? value * 10 : value / 10;
    }
    void MidiOut(std::uint32_t message, bool raw, std::int32_t detail) override {
        Numbers(L"midi", message, raw, detail);
    }
    void SysExOut(int port, int length, const void* data) override {
        // Reads the first byte without a check, so it relies on the caller to hold back null data
        // and bad lengths.
        Numbers(L"sysex", port, length, *static_cast<const std::uint8_t*>(data));
    }
    std::int32_t NoteOnOut(int bus, std::int32_t id, float from, float pitch, std::uint8_t velocity,
                           std::uint8_t channel, int length, std::int32_t flags, int offset,
                           std::int32_t detail) override {
        return Numbers(L"on", bus, id, from, pitch, velocity, channel, length, flags, offset, detail);
    }
    void NoteOffOut(int bus, std::int32_t id, float pitch, std::uint8_t velocity, std::uint8_t channel,
                    std::int32_t flags, int offset) override {
        Numbers(L"off", bus, id, pitch, velocity, channel, flags, offset);
    }
    void NoteValueOut(int bus, std::int32_t id, int kind, float value, int offset) override {
        Numbers(L"value", bus, id, kind, value, offset);
    }

private:
    template <typename... Values>
    int Numbers(std::wstring_view name, Values... values) {
        std::wstring line(name);
        ((line += L' ' + FloatToStr(values)), ...);
        Calls.push_back(line);
        return 42;
    }
};

class ModuleHost : public TModuleTest {
protected:
    /// As a module does it: by number.
    template <typename Result = void, typename... Args>
    Result Call(int slot, Args... args) {
        // The first pointer in the host object is its function table, and the object itself goes
        // along as the first argument. No prototype converts the others: they travel with the type
        // written at the call, so a float needs its "f" and a byte its std::uint8_t.
        void** table = *reinterpret_cast<void***>(Probe.Host);
        return reinterpret_cast<Result (*)(void*, Args...)>(table[slot])(Probe.Host, args...);
    }

    // Must stand before Plugin, which is given its address on construction and is destroyed first.
    TAttentiveHost Owner;
    TGenericPlugin Plugin{&Owner, InfoOf(101), TestAudioSettings, ModulePath};
};

TEST_F(ModuleHost, NewsReachesTheHost) {
    // Drops what the module recorded while the plugin was being created.
    TakeCalls();
    Call(2);
    Call(3, 1, 0.5f);
    Call(4, 1);
    Call(5);
    // Each slot gets its own number as the value, so the expected list shows which operation it
    // leads to: 7 arrives as op26, 14 as op9.
    for (const int slot : {7, 8, 9, 10, 14})
        Call(slot, slot);
    // Only 1 counts as yes, so the 2 here arrives as 0.
    Call(11, "Écoute", 2);
    Call(13, "log", 1, -1, 2);
    Call(15);
    Call(27);
    EXPECT_EQ(Owner.TakeCalls(), (TTexts{L"ready", L"automate 1 0.5", L"resized 1", L"latency", L"op26 7", L"op29 8",
                                         L"op22 9", L"op23 10", L"op9 14", L"Écoute 0", L"log 1 -1 0", L"idle"}));
    EXPECT_EQ(TakeCalls(), TCalls{"e9"});
    EXPECT_EQ(Plugin.GetEditor(0)->Width, 300);

    // Bits 0x40 and 0x80 are taken out before the owner is told: 0xE3 arrives as 35 (0x23). Bit
    // 0x40 causes an "io" call of its own, 0x80 alone causes nothing, and no "info" call follows
    // when no other bit is left.
    for (const int flags : {0xE3, 0x40, 0x04, 0x80})
        Call(6, flags, 1, 9);
    EXPECT_EQ(Owner.TakeCalls(), (TTexts{L"info 35 1 9", L"io", L"io", L"info 4 1 9"}));
}

TEST_F(ModuleHost, QuestionsGetTheHostsAnswers) {
    Owner.MessageAnswer = IDYES;
    Owner.GrantsEditorSizes = true;
    Owner.Transport.Position = 2.5;
    TTransportInfo transport;

    EXPECT_EQ(Call<std::int16_t>(1), 64);
    EXPECT_EQ(Call<int>(12, "Sûr?", MB_YESNO), IDYES);
    EXPECT_EQ(Call<TModuleBool>(16, 640, 480), 1);
    EXPECT_EQ(Call<TModuleBool>(17, 4), 1);
    EXPECT_EQ(Call<TModuleBool>(17, 5), 0);
    EXPECT_EQ(Call<TModuleBool>(18, 3, 1, 7), 1);
    EXPECT_EQ(Call<int>(19, 3, 2, 8), 42);
    Call(20, TransportPosition, &transport);
    EXPECT_TRUE(transport.Position == 2.5);
    EXPECT_EQ(Call<int>(21, 1, 50), 500);
    EXPECT_EQ(Call<int>(21, 2, 50), 5);
    EXPECT_EQ(Owner.Messages, TTexts{L"Sûr?"});
    EXPECT_EQ(Owner.TakeCalls(), (TTexts{L"size 640 480", L"pin 3 1 7", L"op21 3 0 8", L"transport 1"}));

    EXPECT_EQ(Call<int>(0), 1);
    // Loading a second plugin replaces Probe.Host, so the same question now goes to an owner with
    // a fixed editor size. The plugin must stay alive during the call.
    const auto pluginOfAFixedHost = Load();
    EXPECT_EQ(Call<int>(0), 0);
}

TEST_F(ModuleHost, EventsKeepTheirArguments) {
    Call(22, 144, 1, 17);
    // Only the low byte of the port is passed on, 0x102 becoming 2; the 240 in the expected text
    // is the first data byte, 0xF0.
    Call(23, 0x102, "\xF0\x7E\xF7", 3);
    // Only bit 0 of the flags gets through: 3 arrives as 1, and the 2 of the note-off as 0.
    EXPECT_EQ(Call<int>(24, 1, 77, 59.5f, 60.25f, std::uint8_t{100}, std::uint8_t{3}, 4800, 3, 9), 42);
    Call(25, 1, 77, 60.25f, 64, 3, 2, 10);
    Call(26, 1, 77, 2, 0.75f, 11);
    EXPECT_EQ(Owner.TakeCalls(), (TTexts{L"midi 144 1 17", L"sysex 2 3 240", L"on 1 77 59.5 60.25 100 3 4800 1 9 0",
                                         L"off 1 77 60.25 64 3 0 10", L"value 1 77 2 0.75 11"}));
}

TEST_F(ModuleHost, NullsAndTheHostsExceptionsDoNoHarm) {
    // A null text counts as an empty one and is still shown, hence the expected " 1". The null
    // record, the null data and the negative length below never reach the owner.
    Call(11, nullptr, 1);
    Call(20, TransportAll, nullptr);
    Call(23, 0, nullptr, 3);
    Call(23, 0, "x", -1);
    EXPECT_EQ(Call<TModuleBool>(17, -1), 0);
    EXPECT_EQ(Owner.TakeCalls(), TTexts{L" 1"});
}

} // namespace
} // namespace rb
