#include "graphics/DispMetrics.h"
#include "plugin/editors/VST3Editor.h"
#include "plugin/vst3/Vst3Rig.h"
#include "support/ForeignWindow.h"
#include "support/MessagePump.h"
#include "support/Pictures.h"
#include "support/RealInput.h"
#include "support/SaveImage.h"
#include "support/UiScripts.h"

#include <gtest/gtest.h>

#include <thread>

namespace rb {
namespace {

using namespace vst3_fixture;

constexpr TPoint EditorPlace{10, 20};

/// What a window shows, its children included.
TPicturePtr WindowPicture(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(window, &client);
    TPicturePtr picture = BlankPicture(client.right, client.bottom);
    const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(picture->MemoryDC(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    GdiFlush();
    return picture;
}

TSize ClientSizeOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

/// The fixture plugin, whose editor the test opens in a window of its own.
class Vst3Editor : public testing::Test {
protected:
    /// The screen point at (x, y) of the view.
    TPoint OnView(int x, int y) const {
        POINT point{x, y};
        ClientToScreen(Editor().GetWindowHandle(), &point);
        return {point.x, point.y};
    }

    TVST3Editor& Editor() const { return static_cast<TVST3Editor&>(*Plugin().GetEditor(0)); }
    TVST3Plugin& Plugin() const { return *Rig.Plugin; }

    void Open() { Editor().Open(nullptr, Host.Handle(), EditorPlace.X, EditorPlace.Y, false); }

    /// The calls of the view, but for its sizes and frame.
    TTexts ViewCalls() { return Rig.TakeCalls({L"view.attached", L"view.removed", L"view.onKey", L"view.onWheel"}); }

    TFailOnUiException NoExceptions;
    TForeignWindow Host;
    TVst3Rig Rig;
};

TEST_F(Vst3Editor, OpensInAForeignWindowAndReopens) {
    Rig.Load(true);
    ASSERT_TRUE(Plugin().HasEditor);
    EXPECT_EQ(Rig.TakeCalls({L"view."}),
              (TTexts{L"view.isPlatformTypeSupported HWND", L"view.setScale 1", L"view.setFrame 1"}));

    Open();
    ASSERT_TRUE(Editor().IsOpen);
    const HWND panel = Editor().GetWindowHandle();
    EXPECT_EQ(GetParent(panel), Host.Handle());
    EXPECT_EQ(std::tuple(Editor().Width, Editor().Height, Editor().Resizable),
              std::tuple(ViewSize.Width, ViewSize.Height, true));
    EXPECT_EQ(ClientSizeOf(panel), ViewSize);
    EXPECT_EQ(WindowPixel(Host.Handle(), {EditorPlace.X + 5, EditorPlace.Y + 5}), ViewColor);
    SaveImage(*WindowPicture(Host.Handle()), L"vst3-editor");

    // Opening again first takes the view out of the panel that is about to go.
    Open();
    Editor().Close();
    EXPECT_FALSE(Editor().IsOpen || Editor().GetWindowHandle() || IsWindow(panel));
    Open();
    EXPECT_TRUE(Editor().IsOpen);
    EXPECT_EQ(ViewCalls(), (TTexts{L"view.attached HWND", L"view.removed", L"view.attached HWND", L"view.removed",
                                   L"view.attached HWND"}));

    Rig.Plugin.reset();
    EXPECT_EQ(ViewCalls(), TTexts{L"view.removed"});
}

TEST_F(Vst3Editor, ReopensWhileAudioRuns) {
    Rig.Load().SetActive(true);
    std::atomic<bool> playing = true;
    std::atomic<int> blocks = 0;
    std::thread audio([&] {
        while (playing) {
            Rig.Process();
            ++blocks;
        }
    });
    for (int round = 0; round < 3; ++round) {
        const int before = blocks;
        Open();
        EXPECT_TRUE(Editor().IsOpen);
        EXPECT_TRUE(Plugin().EditorMouseWheel(-WHEEL_DELTA));
        EXPECT_TRUE(PumpUntil([&] { return blocks > before + 2; }));
        Editor().Close();
    }
    playing = false;
    audio.join();
    Plugin().SyncEditorParams();
    EXPECT_EQ(Plugin().GetParamValue(0), 1 - 3 * GainPerNotch);
}

TEST_F(Vst3Editor, TheContentIsScaledToTheHostsDisplay) {
    TDispMetrics metrics;
    metrics.SetPPI(144);
    Rig.Host.Metrics = &metrics;
    Rig.Load(true);
    EXPECT_EQ(Rig.TakeCalls({L"view.setScale"}), TTexts{L"view.setScale 1.5"});
}

TEST_F(Vst3Editor, ResizesAtTheOwnersAndAtThePluginsRequest) {
    IPlugFrame* frame = nullptr;
    Rig.Watch(L"view.setFrame 1", [&](TCall& call) { frame = static_cast<IPlugFrame*>(call.Data); });
    Rig.Load();
    // Before there is a panel.
    ViewRect early{0, 0, 200, 100};
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->ResizeView(nullptr, &early), kResultOk);
    EXPECT_EQ(std::tuple(Editor().Width, Editor().Height), std::tuple(200, 100));
    Plugin().Idle();
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{});

    Open();
    const HWND panel = Editor().GetWindowHandle();
    EXPECT_EQ(ClientSizeOf(panel), TSize(200, 100));

    // Too small for the view, which widens it. The panel takes the size when the owner next places it.
    int width = 60;
    int height = 30;
    Editor().SetBounds(EditorPlace.X, EditorPlace.Y, width, height);
    EXPECT_EQ(TSize(width, height), MinViewSize);
    EXPECT_EQ(Rig.TakeCalls({L"view.onSize"}).back(), Format(L"view.onSize %d %d", width, height));
    EXPECT_EQ(ClientSizeOf(panel), TSize(200, 100));
    Editor().SetPosition(40, 50);
    EXPECT_EQ(ClientSizeOf(panel), MinViewSize);
    Plugin().Idle();
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{});

    // A left click on the view asks for a bigger one.
    ClickAt(OnView(5, 5));
    EXPECT_EQ(std::tuple(Editor().Width, Editor().Height), std::tuple(GrownViewSize.Width, GrownViewSize.Height));
    EXPECT_EQ(ClientSizeOf(panel), GrownViewSize);
    EXPECT_EQ(Rig.TakeCalls({L"view.onSize"}).back(), L"view.onSize 500 300");
    Plugin().Idle();
    Plugin().Idle();
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"resized 0"});
    Editor().UpdateSize();
    EXPECT_EQ(Editor().Width, GrownViewSize.Width);

    // The owner may also size the window that it was given.
    SetWindowPos(panel, nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Plugin().Idle();
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"resized 0"});
}

TEST_F(Vst3Editor, TakesKeysAndTheWheel) {
    Rig.Load();
    Open();
    ViewCalls();
    struct TKeyCase {
        int Key;
        std::int32_t ShiftFlags;
        bool Taken;
        const wchar_t* Call;
    };
    constexpr int Shift = 1, Alt = 2, Ctrl = 4;
    const TKeyCase cases[] = {
        {'A', 0, true, L"view.onKeyDown 97 65 0"},       {VK_F5, 0, false, L"view.onKeyDown 0 44 0"},
        {VK_LEFT, Alt, false, L"view.onKeyDown 0 11 2"}, {'B', Ctrl | Shift, false, L"view.onKeyDown 98 66 9"},
        {VK_HOME, 0, false, L"view.onKeyDown 0 10 0"},   {VK_MEDIA_STOP, 0, false, L"view.onKeyDown 0 60 0"},
    };
    for (const TKeyCase& key : cases) {
        EXPECT_EQ(Plugin().EditorKeyDown(key.Key, key.ShiftFlags), key.Taken) << key.Call;
        EXPECT_EQ(ViewCalls(), TTexts{key.Call});
    }
    EXPECT_TRUE(Plugin().EditorKeyUp('A', 0));
    EXPECT_TRUE(Plugin().EditorMouseWheel(-WHEEL_DELTA));
    EXPECT_EQ(ViewCalls(), (TTexts{L"view.onKeyUp 97 65 0", L"view.onWheel -1"}));
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{L"automate 0 0.25", L"automate 0 0.125"}));

    // A text field has the key to itself.
    const TWindowHandle field(CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, Host.Handle(),
                                              nullptr, nullptr, nullptr));
    SetFocus(field.get());
    EXPECT_FALSE(Plugin().EditorKeyDown('A', 0));
    EXPECT_EQ(ViewCalls(), TTexts{});

    Editor().Close();
    EXPECT_FALSE(Plugin().EditorMouseWheel(WHEEL_DELTA));
}

TEST_F(Vst3Editor, AContextMenuClickRunsItsCommand) {
    Rig.Load();
    Open();
    ClickAt(OnView(7, 8), mbRight);
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{Format(L"popup %d %d", EditorPlace.X + 7, EditorPlace.Y + 8)});
    TMenuItemList& shown = *Rig.Host.ShownMenu;
    ASSERT_EQ(shown.Count(), 4);
    EXPECT_EQ(shown.GetItem(3)->Caption, L"Mute");

    Plugin().MenuItemClicked(shown, 3);
    EXPECT_EQ(Rig.TakeCalls({L"executeMenuItem"}), TTexts{Format(L"view.executeMenuItem %d", MuteTag)});
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"automate 0 0"});

    ClickAt(OnView(7, 8), mbRight);
    Plugin().MenuItemClicked(*Rig.Host.ShownMenu, 0);
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{L"popup 17 28", L"command 0 0"}));

    // The menu follows the editor when the owner moves it.
    Editor().SetPosition(40, 50);
    ClickAt(OnView(7, 8), mbRight);
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"popup 47 58"});

    // The host's commands, which a view places itself.
    ClickAt(OnView(3, 4), mbMiddle);
    Plugin().MenuItemClicked(*Rig.Host.ShownMenu, 0);
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{L"popup 3 4", L"command 0 0"}));
}

TEST_F(Vst3Editor, AViewThatWillNotShowOpensNothing) {
    Rig.AnswerWith(L"view.isPlatformTypeSupported", kResultFalse);
    Rig.Load();
    ASSERT_TRUE(Plugin().HasEditor);
    // Without a panel these only remember.
    int width = 200;
    int height = 100;
    Editor().SetVisible(false);
    Editor().SetPosition(1, 2);
    Editor().SetBounds(1, 2, width, height);
    EXPECT_EQ(std::tuple(width, height), std::tuple(200, 100));

    Open();
    EXPECT_FALSE(Editor().HasView || Editor().IsOpen || Editor().GetWindowHandle());
    EXPECT_FALSE(Plugin().EditorKeyDown('A', 0));

    Rig.AnswerWith(L"view.isPlatformTypeSupported", kResultOk);
    Rig.AnswerWith(L"view.attached", kResultFalse);
    Open();
    EXPECT_FALSE(Editor().IsOpen || Editor().GetWindowHandle());
}

TEST_F(Vst3Editor, SurvivesTheHostDestroyingItsWindow) {
    Rig.Load();
    Open();
    Host.Destroy();
    Editor().Close();
    EXPECT_EQ(ViewCalls(), (TTexts{L"view.attached HWND", L"view.removed late"}));

    const TForeignWindow another;
    Editor().Open(nullptr, another.Handle(), 0, 0, false);
    EXPECT_EQ(WindowPixel(another.Handle(), {5, 5}), ViewColor);
}

} // namespace
} // namespace rb
