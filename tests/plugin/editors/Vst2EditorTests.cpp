#include "plugin/editors/VSTPluginEditor.h"
#include "plugin/vst2/Vst2Rig.h"
#include "runtime/Thread.h"
#include "support/ForeignWindow.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/RealInput.h"
#include "support/SaveImage.h"

#include <atomic>

namespace rb {
namespace {

using vst2_fixture::EditorColor;
using vst2_fixture::EditorHeight;
using vst2_fixture::EditorWidth;
using vst2_fixture::WheelStep;

using TOpcodes = std::vector<std::int32_t>;

constexpr std::int32_t EditorOpcodes[] = {effEditGetRect, effEditOpen, effEditClose, effSetEditKnobMode};

/// Where a window is in its parent's client area.
TRect PlaceOf(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, std::size(text));
    return text;
}

class Vst2Editor : public testing::Test {
protected:
    static constexpr TPoint Place{10, 20};

    explicit Vst2Editor(std::wstring_view name = L"vst2_editor") : Rig(name) {
        Rig.Load();
        Editor = dynamic_cast<TVSTPluginEditor*>(Rig->GetEditor(0));
    }

    void Open(TPoint at = Place) {
        ASSERT_TRUE(Editor);
        Editor->Open(nullptr, Host.Handle(), at.X, at.Y, false);
        PumpMessages();
    }

    HWND PluginWindow() const {
        return FindWindowExW(Editor->GetWindowHandle(), nullptr, L"Vst2FixtureEditor", nullptr);
    }

    /// What the host's window shows at a point of the plugin's editor.
    TColor EditorPixel(TPoint point) { return WindowPixel(Host.Handle(), Place + point); }

    /// The editor's opcodes since the last call.
    std::vector<std::int32_t> TakeEditorOpcodes() {
        std::vector<std::int32_t> opcodes = Rig.TakeOpcodes();
        std::erase_if(opcodes, [](std::int32_t opcode) {
            return std::ranges::find(EditorOpcodes, opcode) == std::end(EditorOpcodes);
        });
        return opcodes;
    }

    std::vector<TCall> CallsOf(std::int32_t opcode) const {
        std::vector<TCall> calls;
        std::ranges::copy_if(Rig.Dispatched, std::back_inserter(calls),
                             [=](const TCall& call) { return call.Opcode == opcode; });
        return calls;
    }

    TForeignWindow Host;
    TVst2Rig Rig;
    TVSTPluginEditor* Editor = nullptr;
};

TEST(Vst2EditorCreation, OnlyAPluginWithAnEditorGetsOne) {
    TVst2Rig plain(L"vst2_plain");
    EXPECT_EQ(plain.Load().EditorCount(), 0);
    TVst2Rig withEditor(L"vst2_editor");
    auto* editor = dynamic_cast<TVSTPluginEditor*>(withEditor.Load().GetEditor(0));
    ASSERT_TRUE(editor);
    EXPECT_EQ(std::tuple(editor->ViewName, editor->HasView, editor->IsOpen, editor->Visible),
              std::tuple(L"Default", true, false, true));
}

TEST_F(Vst2Editor, OpensInsideTheHostsWindowClosesAndOpensAgain) {
    Rig.TakeOpcodes();
    Open();
    ASSERT_TRUE(Editor->IsOpen);
    const HWND panel = Editor->GetWindowHandle();
    EXPECT_EQ(GetParent(panel), Host.Handle());
    EXPECT_EQ(GetParent(PluginWindow()), panel);
    EXPECT_EQ(PlaceOf(panel), TRect::FromBounds(Place.X, Place.Y, EditorWidth, EditorHeight));
    EXPECT_EQ(TakeEditorOpcodes(), (TOpcodes{effEditOpen, effEditGetRect, effSetEditKnobMode}));
    EXPECT_EQ(EditorPixel({EditorWidth / 2, EditorHeight / 2}), EditorColor);
    EXPECT_EQ(EditorPixel({EditorWidth + 2, EditorHeight / 2}), clBlack);

    TPicturePtr picture = BlankPicture(EditorWidth + 2 * Place.X, EditorHeight + 2 * Place.Y);
    const HDC dc = GetDC(Host.Handle());
    BitBlt(picture->MemoryDC(), 0, 0, picture->Width(), picture->Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(Host.Handle(), dc);
    SaveImage(*picture, L"vst2-editor-in-host");

    Editor->Close();
    EXPECT_EQ(TakeEditorOpcodes(), TOpcodes{effEditClose});
    EXPECT_FALSE(Editor->IsOpen || Editor->Panel() || IsWindow(panel));

    Open({0, 0});
    EXPECT_TRUE(Editor->IsOpen);
    EXPECT_EQ(PlaceOf(Editor->GetWindowHandle()), TRect::FromBounds(0, 0, EditorWidth, EditorHeight));
    Editor->SetPosition(Place.X, Place.Y);
    EXPECT_EQ(PlaceOf(Editor->GetWindowHandle()), TRect::FromBounds(Place.X, Place.Y, EditorWidth, EditorHeight));
    EXPECT_EQ(EditorPixel({EditorWidth / 2, EditorHeight / 2}), EditorColor);
}

TEST_F(Vst2Editor, SizesThatThePluginAsksForAreNegotiatedWithTheHost) {
    Open();
    constexpr int Wider = EditorWidth + WheelStep;
    const std::wstring request = Format(L"size %d %d", Wider, EditorHeight);
    Rig.Host.TakeCalls();
    EXPECT_TRUE(Rig->EditorMouseWheel(WHEEL_DELTA));
    Rig->Idle();
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{request, request}));
    EXPECT_EQ(PlaceOf(Editor->GetWindowHandle()).Width(), EditorWidth);

    Rig.Host.GrantsEditorSizes = true;
    Rig->Idle();
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{request, L"resized 0"}));
    EXPECT_EQ(PlaceOf(Editor->GetWindowHandle()), TRect::FromBounds(Place.X, Place.Y, Wider, EditorHeight));
    EXPECT_EQ(EditorPixel({Wider - 5, EditorHeight / 2}), EditorColor);

    // The panel's own resizing does not make the plugin be asked again; one from outside does.
    Rig.TakeOpcodes();
    Rig->Idle();
    EXPECT_EQ(TakeEditorOpcodes(), TOpcodes{});
    SetWindowPos(Editor->GetWindowHandle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Rig->Idle();
    Rig->Idle();
    EXPECT_EQ(TakeEditorOpcodes(), TOpcodes{effEditGetRect});
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{});
}

TEST_F(Vst2Editor, TakesKeysAndTheWheel) {
    Open();
    EXPECT_TRUE(Rig->EditorKeyDown('A', 0));
    EXPECT_TRUE(Rig->EditorKeyDown(VK_F5, 0));
    std::vector<std::pair<std::int32_t, std::intptr_t>> keys;
    for (const TCall& call : CallsOf(effEditKeyDown))
        keys.emplace_back(call.Index, call.Value);
    EXPECT_EQ(keys, (std::vector<std::pair<std::int32_t, std::intptr_t>>{{'a', 0}, {'t', 44}}));

    // Typed into the plugin's own window, and turned there.
    const HWND plugin = PluginWindow();
    RECT bounds;
    GetWindowRect(plugin, &bounds);
    ClickAt({bounds.left + 20, bounds.top + 20});
    ASSERT_EQ(GetFocus(), plugin);
    TypeText(L"b");
    EXPECT_EQ(TextOf(plugin), L"atb");
    Rig.Host.TakeCalls();
    TurnWheel(1);
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{Format(L"size %d %d", EditorWidth + WheelStep, EditorHeight)});

    EXPECT_TRUE(Rig->EditorMouseWheel(-2 * WHEEL_DELTA));
    EXPECT_EQ(CallsOf(effVendorSpecific).back().Option, -2.0f);

    // The modifiers come from the keyboard's state, not from the caller's flags.
    struct TModifierCase {
        std::vector<int> Held;
        float Option;
    };
    const TModifierCase modifiers[] = {{{VK_SHIFT}, 1}, {{VK_MENU}, 2}, {{VK_CONTROL, VK_SHIFT}, 9}, {{}, 0}};
    for (const TModifierCase& held : modifiers) {
        BYTE keyboard[256] = {};
        for (const int key : held.Held)
            keyboard[key] = 0x80;
        SetKeyboardState(keyboard);
        Rig->EditorKeyUp(VK_LEFT, 0);
        EXPECT_EQ(std::tuple(CallsOf(effEditKeyUp).back().Value, CallsOf(effEditKeyUp).back().Option),
                  std::tuple(std::intptr_t{11}, held.Option));
    }

    // A key that reaches the panel goes on to the host.
    SendMessageW(Editor->GetWindowHandle(), WM_KEYDOWN, 'X', 0);
    EXPECT_EQ(Host.Received(WM_KEYDOWN), std::vector<WPARAM>{'X'});
}

TEST_F(Vst2Editor, TakesTheFocusBackEveryTenthIdleWhenAsked) {
    Open();
    const HWND plugin = PluginWindow();
    std::vector<int> returns;
    for (const bool asked : {false, true}) {
        Rig->SetOption(poReturnFocus, asked);
        for (int pass = 0; pass < 20; ++pass) {
            SetFocus(plugin);
            Rig->Idle();
            if (GetFocus() == Host.Handle())
                returns.push_back(pass);
        }
    }
    ASSERT_EQ(returns.size(), 2u);
    EXPECT_EQ(returns[1] - returns[0], 10);
}

TEST_F(Vst2Editor, OpensAndClosesWhileAudioRuns) {
    std::atomic<bool> done = false;
    std::atomic<int> blocks = 0;
    TStereo input(64, 0.5f);
    TStereo output(64);
    TThread audio([&] {
        while (!done) {
            Rig->Process(input.Buffers, output.Buffers, 64);
            ++blocks;
        }
    });
    audio.Start();
    for (int round = 0; round < 3; ++round) {
        const int before = blocks;
        Open();
        EXPECT_EQ(EditorPixel({EditorWidth / 2, EditorHeight / 2}), EditorColor);
        Rig->Idle();
        Editor->Close();
        EXPECT_TRUE(PumpUntil([&] { return blocks > before; }));
    }
    done = true;
    EXPECT_TRUE(audio.WaitFor(Patience));
    EXPECT_EQ(output.Left[0], 0.5f);
}

class Vst2FlatEditor : public Vst2Editor {
protected:
    Vst2FlatEditor() : Vst2Editor(L"vst2_flat") {}
};

TEST_F(Vst2FlatEditor, IsClosedAgainAtOnceAndTold) {
    Rig.TakeOpcodes();
    Open();
    EXPECT_FALSE(Editor->IsOpen || Editor->Panel() || Editor->Visible);
    EXPECT_EQ(TakeEditorOpcodes(), (TOpcodes{effEditOpen, effEditGetRect, effEditClose}));
    EXPECT_EQ(GetWindow(Host.Handle(), GW_CHILD), nullptr);
}

} // namespace
} // namespace rb
