/*
 * Tests the loading of preset files and the stream that hands a plugin its state. Files from the
 * builder go through the loader to a hand-made component and controller, which log the slot called
 * and the text read, so one string shows who got what and in which order. The stream tests check
 * bounds, shared position and reference count over a memory source.
 */
#include "plugin/state/BStream.h"
#include "plugin/state/PresetBuilder.h"
#include "plugin/state/VSTPresetFile.h"
#include "runtime/Format.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

constexpr std::string_view ClassText = "FFFFFFFF1234abcd0011223344556677";
constexpr TUID ClassID = MakeTUID(0xFFFFFFFF, 0x1234ABCD, 0x00112233, 0x44556677);

/// A component and a controller, built slot by slot as a plugin's compiler would, with only the slots that load states.
class TStateReceiver {
public:
    std::string Seen;
    tresult Answer = kResultOk;

    bool Load(const TBytes& file, bool withController = true) {
        TMemoryStream stream(file);
        return TVSTPresetFile::LoadPreset(stream, ClassID, reinterpret_cast<IComponent&>(FComponent),
                                          withController ? reinterpret_cast<IEditController*>(&FController) : nullptr);
    }

private:
    // Has the layout of a C++ object with virtual methods: the table pointer must stay the first
    // member, as callers reach the methods through it.
    struct TFace;
    using TSlot = tresult (*)(TFace*, IBStream*);
    struct TFace {
        const TSlot* Slots;
        TStateReceiver* Owner;
    };

    // The slot number is fixed at compile time, so one body serves all three entries. Reading at
    // most 31 bytes keeps the text terminated, and the call is logged before the answer, so a
    // refused state still shows.
    template <int Slot>
    static tresult Receive(TFace* face, IBStream* state) {
        char text[32] = {};
        state->Read(text, sizeof text - 1, nullptr);
        face->Owner->Seen += std::to_string(Slot) + ':' + text + ' ';
        return face->Owner->Answer;
    }

    // The base interfaces take slots 0 to 4. A controller then has setComponentState at 5 and
    // setState at 6, and a component has setState at 12; a call to one of the empty slots would
    // jump to null.
    const TSlot FSlots[13] = {{}, {}, {}, {}, {}, Receive<5>, Receive<6>, {}, {}, {}, {}, {}, Receive<12>};
    TFace FComponent{FSlots, this};
    TFace FController{FSlots, this};
};

TEST(ClassID, TextFormIsInTheOrderOfAGuid) {
    FUID id;
    ASSERT_TRUE(id.FromString(std::wstring(ClassText.begin(), ClassText.end())));
    EXPECT_TRUE(id.IsEqual(ClassID));
    // The first number and the next two 16-bit halves are stored low byte first, so 1234abcd
    // becomes 34 12 CD AB; the last eight bytes keep the text's order.
    EXPECT_EQ(TBytes(id.Bytes(), id.Bytes() + 16),
              (TBytes{0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xCD, 0xAB, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}));
    EXPECT_EQ(Format(L"%.8x%.8x%.8x%.8x", id.Dword1(), id.Dword2(), id.Dword3(), id.Dword4()),
              L"FFFFFFFF1234ABCD0011223344556677");

    EXPECT_FALSE(id.FromString(std::wstring(31, L'0')));
    EXPECT_FALSE(id.FromString(std::wstring(33, L'0')));
    EXPECT_TRUE(id.IsEqual(ClassID));

    // A field with a bad digit becomes zero as a whole while parsing goes on: that is eight digits
    // for 1111111x, but only the pair 4z further on, so 444z gives 4400.
    EXPECT_TRUE(id.FromString(L"1111111x22223333444z555555555555"));
    EXPECT_TRUE(id.IsEqual(MakeTUID(0, 0x22223333, 0x44005555, 0x55555555)));
}

TEST(VstPreset, EachChunkGoesToItsReceiver) {
    // The component's state goes to the component, then to the controller, and only then the
    // controller's own, though the file has them the other way round; of two Comp chunks the first
    // counts.
    const TBytes both = BuildVstPreset(ClassText, {{"Info", "x"}, {"Cont", "view"}, {"Comp", "sound"}, {"Comp", "y"}});
    const TBytes soundOnly = BuildVstPreset(ClassText, {{"Comp", "sound"}});
    const struct {
        const TBytes& File;
        bool WithController;
        tresult Answer;
        bool Loads;
        const char* Seen;
    } cases[] = {
        {both, true, kResultOk, true, "12:sound 5:sound 6:view "},
        {both, false, kResultOk, true, "12:sound "},
        {soundOnly, true, kNotImplemented, true, "12:sound 5:sound "},
        {both, true, kResultFalse, false, "12:sound "},
    };
    for (const auto& test : cases) {
        TStateReceiver receiver;
        receiver.Answer = test.Answer;
        EXPECT_EQ(receiver.Load(test.File, test.WithController), test.Loads) << test.Seen;
        EXPECT_EQ(receiver.Seen, test.Seen);
    }
}

TEST(VstPreset, AForeignOrDamagedFileNeverReachesThePlugin) {
    // 48 bytes of header, 5 of data and 28 of list make 81, so 80 below is the top byte of the
    // chunk's size; flipping its high bit makes the size negative.
    const TBytes good = BuildVstPreset(ClassText, {{"Comp", "sound"}});
    std::vector<TTestChunk> crowded(128, {"Info", "x"});
    crowded.push_back({"Comp", "too late"});

    std::vector<TBytes> files = {BuildVstPreset(std::string(32, '0'), {{"Comp", "sound"}}),
                                 BuildVstPreset(ClassText, {{"Cont", "view"}}), BuildVstPreset(ClassText, crowded)};
    for (std::size_t size = 0; size < good.size(); ++size)
        files.emplace_back(good.begin(), good.begin() + size);
    // The magic, the list's offset and magic, and the chunk's offset and size.
    for (const std::size_t place : {0, 47, 53, 72, 74, 80})
        files.emplace_back(good).at(place) ^= 0x80;

    TStateReceiver receiver;
    for (const TBytes& file : files)
        EXPECT_FALSE(receiver.Load(file)) << &file - files.data();
    EXPECT_EQ(receiver.Seen, "");
}

TEST(BStream, AWindowShowsOnlyItsPartOfTheSource) {
    TMemoryStream source(TBytes{0, 1, 2, 3, 4, 5, 6, 7});
    // Shows bytes 2 to 5 of the source. Positions are clamped to 0 to 4, even where adding
    // INT64_MAX to the current one would overflow.
    const auto window = MakeVst3Object<TBStream>(&source, 2, 4, true);
    const auto seek = [&](std::int64_t position, int mode) {
        window->Seek(position, mode, &position);
        return position;
    };
    EXPECT_EQ(seek(-5, kIBSeekSet), 0);
    EXPECT_EQ(seek(14, kIBSeekSet), 4);
    EXPECT_EQ(seek(INT64_MAX, kIBSeekCur), 4);
    EXPECT_EQ(seek(-3, kIBSeekEnd), 1);

    TBytes bytes(5);
    std::int32_t count = -1;
    EXPECT_EQ(window->Read(bytes.data(), 100, &count), kResultOk);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(bytes, (TBytes{3, 4, 5, 0, 0}));
    EXPECT_EQ(window->Write(bytes.data(), 1, nullptr), kNotImplemented);

    seek(0, kIBSeekSet);
    source.SetSize(4);
    EXPECT_EQ(window->Read(bytes.data(), 4, &count), kResultFalse);
    EXPECT_EQ(count, 2);
    window->Detach();
    EXPECT_EQ(window->Read(bytes.data(), 1, &count), kNotInitialized);
}

TEST(BStream, AWholeStreamCanBeWrittenAndIsCountedByItsReferences) {
    TMemoryStream source;
    const auto stream = MakeVst3Object<TBStream>(&source, 0, 0, false);
    EXPECT_EQ(stream->Write("abcd", 4, nullptr), kResultOk);
    stream->Seek(1, kIBSeekSet, nullptr);
    EXPECT_EQ(source.Position(), 1);
    EXPECT_EQ(source.Size(), 4);

    void* other = &source;
    EXPECT_EQ(stream->queryInterface(IPluginBase::iid, &other), kResultFalse);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(stream->queryInterface(IBStream::iid, &other), kResultOk);
    // The successful query added a reference, so releasing it leaves the one held by stream.
    EXPECT_EQ(static_cast<IBStream*>(other)->release(), 1u);
    EXPECT_EQ(stream->queryInterface(FUnknown::iid, &other), kResultOk);
    EXPECT_EQ(other, static_cast<FUnknown*>(stream.Get()));
    EXPECT_EQ(static_cast<FUnknown*>(other)->release(), 1u);
}

} // namespace
} // namespace rb
