#include "bridge/BridgeTesting.h"
#include "runtime/Scope.h"
#include "support/Printers.h"

namespace rb {
namespace {

class BridgedEditorWindow : public TBridgeTest {
protected:
    void SetUp() override {
        Install(L"bridge_talkative.exe");
        // The scoped factory lasts until SetUp returns, so Create() has to run inside this scope
        // to use it.
        const TScopedValue factory(BridgedEditorFactory, Bind<&MakeEditor>());
        ASSERT_EQ(Create().EditorCount(), 1);
    }

    static std::unique_ptr<TBaseAudioPluginEditor> MakeEditor(TBridgedPlugin& plugin) {
        return std::make_unique<TBaseAudioPluginEditor>(plugin);
    }

    const TWindowHandle Parent{CreateWindowExW(0, L"STATIC", L"Host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                               nullptr, nullptr, nullptr)};
};

TEST_F(BridgedEditorWindow, LivesInTheHostsWindowAndFollowsTheEditorsSize) {
    TWrapperBridge& bridge = Plugin->Bridge();
    bridge.OpenEditor(Parent.get(), TEditorMode::Embedded, {10, 20});
    const HWND frame = bridge.EditorWindow();
    EXPECT_EQ(GetParent(frame), Parent.get());
    EXPECT_EQ(bridge.EditorSize(), (TPoint{200, 100}));

    // One wheel step widens the editor from 200 to 320. The size is read only after the host's
    // line has arrived.
    EXPECT_TRUE(Plugin->EditorMouseWheel(120));
    EXPECT_EQ(Host.Await(1), TLines{L"resized"});
    EXPECT_EQ(bridge.EditorSize(), (TPoint{320, 100}));

    bridge.CloseEditor();
    EXPECT_FALSE(IsWindow(frame) || bridge.EditorWindow());
    // An embedded editor leaves no position behind, although it was opened at {10, 20}.
    EXPECT_EQ(bridge.EditorPosition(), TPoint());
}

TEST_F(BridgedEditorWindow, CanBeDetachedMovedAndToggled) {
    TWrapperBridge& bridge = Plugin->Bridge();
    bridge.OpenEditor(Parent.get(), TEditorMode::Detached, {50, 60});
    const HWND frame = bridge.EditorWindow();
    EXPECT_EQ(GetParent(frame), nullptr);
    EXPECT_EQ(bridge.EditorSize(), (TPoint{200, 100}));

    SetWindowPos(frame, nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(bridge.EditorPosition(), (TPoint{70, 80}));

    // WM_CLOSE hides the detached frame without destroying it, so the same handle can be shown
    // again.
    SendMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(frame));
    bridge.EditorCommand(ToggleDetachedEditor);
    EXPECT_TRUE(IsWindowVisible(frame));
}

} // namespace
} // namespace rb
