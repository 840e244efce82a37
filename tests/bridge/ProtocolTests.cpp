// The proxy against the raw peer: every name, offset and code as it is on the wire.

#include "bridge/RawPeerTest.h"
#include "runtime/Format.h"

#include <fstream>

namespace rb {
namespace {

using Protocol = TRawPeerTest;
using TWords = std::vector<std::int32_t>;

// Reads 32-bit words that lie 4 bytes apart. The offset need not be a multiple of 4, since Get
// copies bytes: the event records further down start at 1909.
TWords WordsAt(TRawBytes bytes, std::size_t offset, int count) {
    TWords words;
    for (int word = 0; word < count; ++word)
        words.push_back(bytes.Get(offset + 4 * word));
    return words;
}

// Floats travel in integer fields, so their bit pattern is compared. In a 64-bit argument the
// pattern is sign-extended: -0.5f has its top bit set and becomes a negative number.
constexpr std::int32_t BitsOf(float value) {
    return std::bit_cast<std::int32_t>(value);
}

TEST_F(Protocol, TheProgramIsStartedAndToldWhatToLoad) {
    TShellPluginInfoList offered;
    for (const wchar_t* name : {L"A", L"B", L"C"})
        offered.Add(name, pcVSTGenerator, name[0], {5}, 1, 2);
    LoadInfo.PlugClass = pcVSTGenerator;
    LoadInfo.SetName(L"Name");
    LoadInfo.ClassID = {77};
    LoadInfo.Flags = LoadDpiAware;
    LoadInfo.UniqueID = 1234;
    LoadInfo.ShellPlugins = &offered;
    Load([&] {
        const TRawBytes record = Peer->Share(6);
        EXPECT_EQ(record.Get(0), 4);
        EXPECT_EQ(record.Text(4), L"Name");
        EXPECT_EQ(record.Text(524), LoadInfo.FileName());
        // The two texts before this have room for 260 wide characters each, or 520 bytes: 4 + 520
        // = 524 and 524 + 520 = 1044. The class id fills the first four words here.
        EXPECT_EQ(WordsAt(record, 1044, 8), (TWords{77, 0, 0, 0, 8, 1234, 44'100, 512}));
        EXPECT_EQ(record.Get<double>(1076), 120);
        EXPECT_EQ(WordsAt(record, 1084, 3), (TWords{16, 4, 96}));
        EXPECT_EQ(record.Text(1188), L"Korvell");
        EXPECT_EQ(record.Text(1316), L"Tessa Wrapper");
        EXPECT_EQ(WordsAt(record, 1444, 3), (TWords{96, 96, 3}));
        // Shell entries start at 1456 and take 552 bytes each, so the third is at 2560. Its name
        // starts at byte 8, where the single letter and its terminator read together as the word
        // 'C'. The 520 bytes of the name put the class id at 528.
        const std::size_t third = 1456 + 2 * 552;
        EXPECT_EQ(WordsAt(record, third, 3), (TWords{4, 'C', 'C'}));
        EXPECT_EQ(WordsAt(record, third + 528, 6), (TWords{5, 0, 0, 0, 1, 2}));
        EXPECT_EQ(Peer->Share(3).Get(16), 1);
        // The word held 3, the number of plugins offered. The plugin's list must shrink with it,
        // which shows that the host takes the count back from the record and not from its own
        // list.
        record.Put(1452, 2);
    });
    EXPECT_EQ(Plugin->ShellPlugins.Count(), 2);

    // The process must have ended before the text file is read, or the line could be missing or
    // incomplete.
    Peer->Die();
    WaitForSingleObject(Plugin->Bridge().PeerProcess(), Patience);
    std::string commandLine;
    std::getline(std::ifstream((Program + L".txt").c_str()), commandLine);
    // The comparison is exact, down to the two spaces before -wrapper. The last switch goes with
    // the LoadDpiAware flag set above.
    EXPECT_EQ(FromUtf8(commandLine), Format(L"\"%s\"  -wrapper -address \"%s\" -processid %d -dpiaware", Program,
                                            Plugin->Bridge().Name(), GetCurrentProcessId()));
}

TEST_F(Protocol, QuestionsAreAnsweredFromTheDescription) {
    // 32 characters fill a 64-byte field to its end, and PutText adds no terminator. The next
    // field follows at once, as 1352 + 64 = 1416 holds the category, so a reader that ignored the
    // width would run on into "Category".
    const std::wstring fullField(32, L'x');
    Load([&] {
        const TRawBytes share = Peer->Share(3);
        // The offsets past 9968 depend on the counts checked below: 3 parameters of 196 bytes,
        // then 2 programs of 128 bytes, then buses of 69 bytes. Using index 1 instead of 0 makes a
        // wrong stride show.
        const std::pair<std::size_t, std::wstring> texts[] = {
            {20, L"Name"},
            {184, L"Vendor"},
            {312, L"Url"},
            {832, L"Email"},
            {1352, fullField},
            {1416, L"Category"},
            {1496 + 64, L"Key"},
            {9968 + 196, fullField},
            {9968 + 196 + 64, L"dB"},
            {9968 + 196 + 128, L"-6"},
            {9968 + 3 * 196 + 128, L"Second"},
        };
        for (const auto& [offset, text] : texts)
            share.PutText(offset, text);
        share.Put(148, 5);
        share.Put(164, 42);
        share.Put(1480, std::array{0x200, 64, 0b1010, 1});
        share.Put(9968 + 196 + 192, 0.5f);
        // The type of the value decides how many bytes Put writes. These are single characters
        // because an int for the flag at byte 68 would run past the end of the 69-byte record. The
        // input bus comes first, so the second record is the output.
        share.Put(9968 + 3 * 196 + 2 * 128 + 69, std::array{'O', 'u', 't'});
        share.Put(9968 + 3 * 196 + 2 * 128 + 69 + 68, '\1');
    });
    TBridgedPlugin& plugin = *Plugin;
    EXPECT_EQ((TLines{plugin.Name, plugin.Vendor, plugin.VendorUrl, plugin.VendorEmail, plugin.GetVersionText(),
                      plugin.GetCategoryText(), plugin.GetMidiKeyName(1), plugin.GetParamName(1),
                      plugin.GetParamLabel(1), plugin.GetParamDisplay(1, false), plugin.GetProgramName(1)}),
              (TLines{L"Name", L"Vendor", L"Url", L"Email", fullField, L"Category", L"Key", fullField, L"dB", L"-6",
                      L"Second"}));
    EXPECT_EQ((TWords{int(plugin.ClassID.Data1), plugin.GetUniqueID(), int(plugin.Caps), plugin.Latency,
                      plugin.GetCurrentProgram(), plugin.ParamCount, plugin.ProgramCount}),
              (TWords{5, 42, 0x840200, 64, 1, 3, 2}));
    EXPECT_EQ(plugin.GetParamValue(1), 0.5f);
    EXPECT_TRUE(plugin.NoOwnEditor && plugin.WantsMidi && !plugin.IsEffect && plugin.IsInstrument);
    EXPECT_EQ(plugin.OutputBuses.at(0).Label(), "Out");
    EXPECT_EQ((TWords{plugin.InputActive.at(0).Active, plugin.OutputActive.at(0).Active}), (TWords{0, 1}));
}

TEST_F(Protocol, EachRequestHasItsCodeFlagsAndArguments) {
    Load();
    TBridgedPlugin& plugin = *Plugin;
    TWrapperBridge& bridge = plugin.Bridge();
    TMemoryStream stream;
    std::wstring name = L"Name";
    const struct {
        TStep Call;
        std::int32_t Code, Flags;
        // Arguments that a row leaves out are zero, and all three are compared, so a request must
        // leave its unused arguments at zero. The refresh rows use one bit per kind, and a full
        // refresh is 1 + 2 + 4 + 8 = 15.
        std::array<std::int64_t, 3> Arguments;
        std::wstring Text = {};
    } requests[] = {
        {[&] { bridge.OpenEditor(HWND(0x1234), TEditorMode::Detached, {}); }, 0x1002, 3, {0x1234, 2}},
        {[&] { bridge.CloseEditor(); }, 0x1003, 3, {}},
        {[&] { bridge.EditorCommand(ToggleDetachedEditor); }, 0x1004, 3, {2}},
        {[&] { plugin.SaveRestoreState(stream, true); }, 0x1005, 3, {0}},
        {[&] { plugin.SaveCubasePreset(stream, true); }, 0x1005, 3, {1}},
        {[&] { plugin.SaveCubasePreset(stream, false); }, 0x1005, 3, {2}},
        {[&] { plugin.LoadCubasePreset(stream); }, 0x1006, 3, {3}},
        {[&] { plugin.LoadVstPreset(stream); }, 0x1006, 3, {4}},
        {[&] { plugin.SetActive(true); }, 0x1200, 1, {1}, {wchar_t(44'100)}},
        {[&] { bridge.EditorIdle(); }, 0x1201, 0, {}},
        {[&] { plugin.SendMakerCommand(-7); }, 0x1202, 1, {-7}},
        {[&] { plugin.RefreshInfo(); }, 0x1203, 1, {15}},
        {[&] { plugin.RefreshParamInfo(true); }, 0x1203, 1, {1}},
        {[&] { plugin.RefreshBusInfo(true); }, 0x1203, 1, {2}},
        {[&] { plugin.RefreshProgramInfo(true); }, 0x1203, 1, {4}},
        {[&] { plugin.RefreshEventBusInfo(true); }, 0x1203, 1, {8}},
        {[&] { plugin.Reset(); }, 0x1204, 1, {}},
        {[&] { plugin.SelectProgram(1); }, 0x1205, 3, {1}},
        {[&] { plugin.SetProgramName(1, name, false); }, 0x1206, 3, {1}, name},
        {[&] { plugin.SetParamValue(2, -0.5f, true, true); }, 0x1208, 1, {2, BitsOf(-0.5f), 3}},
        {[&] { EXPECT_FALSE(plugin.EditorMouseWheel(1)); }, 0x1209, 3, {1}},
    };
    for (const auto& expected : requests) {
        Converse(expected.Call, [&] {
            SCOPED_TRACE(expected.Code);
            TRawMessage request = Peer->Receive(expected.Code);
            // Bit 0 of the flags asks for a reply, and such a request carries an id from the
            // counter in share 1. Only one call is under way at a time, so the counter still shows
            // this request's id.
            EXPECT_EQ(request.Bytes().Get(4), expected.Flags & 1 ? Peer->Share(1).Get(0) : 0);
            EXPECT_EQ(request.Bytes().Get(8), expected.Flags);
            EXPECT_EQ((std::array{request.Argument(1), request.Argument(2), request.Argument(3)}), expected.Arguments);
            // A row without text is not checked here. For SetActive the "text" is really the
            // 32-bit sample rate: 44100 fits into one wide character, and the zero upper half ends
            // the string.
            EXPECT_TRUE(expected.Text.empty() || request.Bytes().Text(52) == expected.Text);
            Peer->Reply(request);
        });
    }
    // Destruction sends 0x1001, which needs its reply, and then 258. The end of the process that
    // follows must not count as a second loss: one reason is reported, Destroyed.
    Converse([&] { Plugin.reset(); },
             [&] {
                 Peer->Reply(Peer->Receive(0x1001));
                 Peer->Receive(258);
                 Peer->Die();
             });
    EXPECT_EQ(Losses, std::vector{TDisconnectReason::Destroyed});
}

TEST_F(Protocol, ABlockCarriesSettingsAudioAndEventsBothWays) {
    Load();
    Plugin->SetPresentationLatency(11, 12);
    Plugin->SetPlaying(true);
    Plugin->SetSongPosition(999, true);
    Plugin->SendMidiMessage(1, 0x403C90, 2);
    Plugin->NoteOn(1, 2, 0, 60.5f, 100, 3, 4, 0xFF, 5);
    Plugin->PitchBend(1, 2, -30, 4);
    // Neither bus is on by default; the masks follow the owner's switch.
    Plugin->SetBusActive(true, 0, true, false);
    TTestBuffers inputs({13});
    TTestBuffers outputs({13, 13});
    // Each of the 3 channels gets room for 16 samples, enough for the 13 played, plus 128 more.
    // That puts the events at 181 + 1728 = 1909, which the block itself states at 168.
    const std::size_t events = 181 + 3 * 144 * 4;

    Converse([&] { Plugin->Process(inputs.FillWithRamp(), outputs, 13); },
             [&] {
                 // The request has id 0 and no flags because the end of a block is told by an
                 // event, not by a reply message.
                 EXPECT_EQ(WordsAt(Peer->AwaitBlock().Bytes(), 0, 3), (TWords{0x1100, 0, 0}));
                 const TRawBytes block = Peer->Share(5);
                 EXPECT_EQ(WordsAt(block, 0, 2), (TWords{44'100, 512}));
                 EXPECT_EQ(WordsAt(block, 16, 7), (TWords{16, 4, 96, 0, 11, 12, 1}));
                 EXPECT_EQ(block.Get(72), 0);
                 // The top bit of the third word is the jump asked for in SetSongPosition. The
                 // next block must carry the same word without it.
                 EXPECT_EQ(WordsAt(block, 104, 4), (TWords{0x200, 999, int(0x8000'0001), THREAD_PRIORITY_NORMAL}));
                 EXPECT_EQ(WordsAt(block, 164, 4), (TWords{0, events, 3, 13}));
                 EXPECT_EQ(block.Get<float>(180 + 12 * 4), 22);
                 // Events take 44 bytes each and keep the order of the calls. In all three the
                 // first word is the kind, the second is the call's first argument and the third
                 // is its last one: 2, 5 and 4.
                 EXPECT_EQ(WordsAt(block, events, 5), (TWords{0, 1, 2, 0x403C90, 0}));
                 EXPECT_EQ(WordsAt(block, events + 44, 5), (TWords{1, 1, 5, 2, BitsOf(60.5f)}));
                 EXPECT_EQ(block.Get<std::int16_t>(events + 44 + 20), 100 | 3 << 8);
                 EXPECT_EQ(WordsAt(block, events + 44 + 22, 2), (TWords{4, 1}));
                 EXPECT_EQ(WordsAt(block, events + 88, 5), (TWords{4, 1, 4, -30, 2}));

                 // Channels lie 16 samples apart with the input first, so these are samples 12 and
                 // 13 of the second output. Sample 12 is the last of the block; the 8 behind it
                 // must not be copied, and the host's buffer stays Stale there.
                 block.Put(180 + (2 * 16 + 12) * 4, std::array{7.0f, 8.0f});
                 // Replaces the pitch bend by an event of kind 3, which must reach the host as
                 // automation of parameter 2.
                 block.Put(events + 88, std::array{3, 0, 0, 2, BitsOf(0.25f)});
                 Peer->FinishBlock();
             });
    EXPECT_EQ(outputs.Samples()[1], (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, TTestBuffers::Stale}));
    // The events that the peer left alone come back as MIDI. The note becomes 0x643C93: velocity
    // 100 is 0x64, key 60 is 0x3C, and the channel is 3. The fraction of 60.5 is dropped.
    EXPECT_EQ(Host.Midi, (std::vector<std::uint32_t>{0x403C90, 0x643C93}));
    EXPECT_EQ(Host.Take(), TLines{L"automated 2 0.25"});

    Converse([&] { Plugin->Process({}, outputs, 13); },
             [&] {
                 Peer->AwaitBlock();
                 EXPECT_EQ(Peer->Share(5).Get(112), 1) << "a jump is told once";
                 EXPECT_EQ(Peer->Share(5).Get<float>(180 + 12 * 4), 0) << "an absent input is silence";
                 Peer->FinishBlock();
             });
    // The peer wrote no output for this block, so the 7 from the block before must not be heard
    // again.
    EXPECT_TRUE(outputs.IsSilent());
}

TEST_F(Protocol, ALongBlockResizesItsShareOnce) {
    Load();
    TTestBuffers outputs({8000, 8000});
    Converse(
        [&] {
            Plugin->Process({}, outputs, 8000);
            Plugin->Process({}, outputs, 8000);
        },
        [&] {
            TRawMessage resize = Peer->Receive(260);
            EXPECT_EQ(resize.Argument(1), 5);
            EXPECT_EQ(resize.Argument(2), 97'728); // 181 + 3 * 8128 * 4, rounded up to 32
            Peer->Follow(resize);
            // A second resize request would leave the host waiting for an answer, and AwaitBlock
            // would then raise. Getting through both rounds proves that one resize is enough.
            for (int block = 0; block < 2; ++block) {
                Peer->AwaitBlock();
                Peer->Share(5).Put(180 + (3 * 8000 - 1) * 4, 1.0f);
                Peer->FinishBlock();
            }
        });
    EXPECT_EQ(outputs.Samples()[1][7999], 1);
}

TEST_F(Protocol, EachCallbackReachesTheHost) {
    Load();
    Converse([] {},
             [&] {
                 // The messages refer to data in the shares, so it has to be there first. In
                 // memory this word is the bytes 1 and 2, hence the sum 3, and read whole it is
                 // 513.
                 Peer->Share(7).Put(0, 0x0201);
                 Peer->Share(3).Put(1484, 32);
                 Peer->Ask({0x1300, 3, 5});
                 Peer->CallInBlock({0x1301, 0, 1, 2});
                 EXPECT_EQ(Peer->Ask({0x1302, 3, 48, 0, L"Sure?"}).Argument(1), 6);
                 TRawMessage entry = Peer->Ask({0x1303, 3, 1, 0});
                 EXPECT_EQ(entry.Argument(1), 2);
                 EXPECT_EQ(entry.Bytes().Text(52), L"Caf\u00E9");
                 // An entry without text must clear the text that was sent along, not hand it
                 // back.
                 EXPECT_EQ(Peer->Ask({0x1303, 3, 1, 1, L"stale"}).Bytes().Text(52), L"");
                 Peer->Ask({0x1304, 1, 1, 2});
                 EXPECT_EQ(Peer->Ask({0x1305, 1, 10}).Argument(1), 30);
                 EXPECT_EQ(Peer->Ask({0x1306, 1, 10}).Argument(1), 20);
                 Peer->Ask({0x1307, 3, 0x3B, 1});
                 Peer->Ask({0x1308, 3, 1, 0, L"Ready"});
                 Peer->Ask({0x1309, 3, 2, BitsOf(0.5f)});
                 Peer->Ask({0x130B, 3, 4});
                 Peer->Ask({0x130C, 3});
                 // Nothing is sent back for a posted message, so the lines below are awaited
                 // instead of being read at once.
                 Peer->Post({0x130A});
             });
    EXPECT_EQ(Host.Await(14), (TLines{L"op9 5", L"sysex on 1, 2 bytes, sum 3", L"box 48 Sure?", L"menu 1 2",
                                      L"resized, redraw", L"io", L"info 4", L"info 2", L"latency", L"status Ready",
                                      L"automated 2 0.5", L"op29 4", L"vendor 513", L"resized"}));
    EXPECT_EQ(Plugin->Latency, 32);
}

TEST_F(Protocol, EarlyMessagesAreHeldAndMostCallbacksNeedALoadedPlugin) {
    Prepare();
    TTestBuffers outputs({4});
    Plugin->Process({}, outputs, 4);
    EXPECT_EQ(outputs.Samples(), TTestBuffers({4}).Samples());

    Converse([&] { Plugin->LoadPluginNow(); },
             [&] {
                 // These enter the ring before the hello. The two hints must arrive in order
                 // although the load then fails, while 0x1300 must leave no line at the host.
                 Peer->Post({0x1308, 2, 0, 0, L"first"});
                 Peer->Post({0x1300, 2, 5});
                 Peer->Post({0x1308, 2, 0, 0, L"second"});
                 Peer->Connect();
                 Peer->Reply(Peer->Receive(0x1000), 0);
             });
    EXPECT_EQ(Host.Await(2), (TLines{L"hint first", L"hint second"}));
    EXPECT_FALSE(Plugin->IsValid);
}

TEST_F(Protocol, OnlyTheBytesReadAreRestoredAndASnapshotIsTakenAfresh) {
    Load();
    const auto giveState = [&](std::int32_t state) {
        const TRawMessage request = Peer->Receive(0x1005);
        Peer->Share(6).Put(0, state);
        Peer->Reply(request, 4);
    };
    const auto expectState = [&](std::int32_t state) {
        TRawMessage request = Peer->Receive(0x1006);
        EXPECT_EQ(request.Argument(2), 4);
        EXPECT_EQ(Peer->Share(6).Get(0), state);
        Peer->Reply(request);
    };
    TMemoryStream stream;
    // In memory the low word 9 comes first and 3 follows at byte 4, the position set next. Just
    // the 4 bytes from there on may be sent.
    stream.WriteValue<std::int64_t>(0x0000'0003'0000'0009);
    stream.SetPosition(4);
    Converse(
        [&] {
            // There is no snapshot yet, so nothing may be sent: the peer expects 0x1005 as its
            // first message and raises on another code.
            Plugin->RestoreStateSnapshot();
            Plugin->StoreStateSnapshot();
            Plugin->StoreStateSnapshot();
            Plugin->RestoreStateSnapshot();
            Plugin->SaveRestoreState(stream, false);
            Plugin->RestoreStateSnapshot();
        },
        [&] {
            giveState(1);
            giveState(2);
            // The second snapshot replaces the first, so 2 is restored. Loading 3 from the stream
            // leaves the snapshot as it is, and 2 comes again.
            for (const int state : {2, 3, 2})
                expectState(state);
        });
}

} // namespace
} // namespace rb
