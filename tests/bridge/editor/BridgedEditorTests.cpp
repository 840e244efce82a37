// The editor of a VST 2 plugin in the real bridge program, seen from the host's side.

#include "bridge/BridgeTesting.h"
#include "fixtures/vst2/Vst2Fixture.h"
#include "gui/forms/SysBtn.h"
#include "plugin/editors/BridgedEditor.h"
#include "plugin/editors/BridgedEditorForm.h"
#include "runtime/Thread.h"
#include "support/ForeignWindow.h"
#include "support/RealInput.h"
#include "support/UiScripts.h"

#include <atomic>

namespace rb {
namespace {

using vst2_fixture::EditorHeight;
using vst2_fixture::EditorWidth;
using vst2_fixture::WheelStep;

TPoint ScreenPlaceOf(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    return {bounds.left, bounds.top};
}

/// The first window below `root` of that class, however deep.
HWND FindDescendant(HWND root, const wchar_t* className) {
    struct TSearch {
        const wchar_t* ClassName;
        HWND Found = nullptr;
    } search{className};
    EnumChildWindows(
        root,
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& search = *reinterpret_cast<TSearch*>(parameter);
            wchar_t name[64] = {};
            GetClassNameW(window, name, std::size(name));
            if (std::wstring_view(name) != search.ClassName)
                return TRUE;
            search.Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, std::size(text));
    return text;
}

class BridgedEditor : public TBridgeTest {
protected:
    static constexpr TPoint Place{10, 20};

    void Load(std::wstring_view name = L"vst2_editor.dll") {
        LoadInfo.SetFileName(Folder.Copy(FixturePath(L"vst2_plugin.dll"), name));
        ASSERT_TRUE(Create().IsValid);
        Editor = dynamic_cast<TBridgedEditor*>(Plugin->GetEditor(0));
        ASSERT_TRUE(Editor);
    }

    void Open(bool detached = false, TPoint at = Place) {
        Editor->Open(nullptr, Window.Handle(), at.X, at.Y, detached);
        PumpMessages();
    }

    HWND PluginWindow() const { return FindDescendant(Editor->GetWindowHandle(), L"Vst2FixtureEditor"); }

    /// Waits for the plugin in the bridge program to have painted its window, at that place in the host's window, more
    /// often than `paints` times. Wine here does not show the pixels of another process's child windows, so the plugin
    /// counts for itself.
    bool ShowsEditor(TSize size, std::intptr_t paints = 0) {
        return PumpUntil([&] {
            const HWND plugin = PluginWindow();
            RECT bounds;
            return plugin && IsWindowVisible(plugin) && PaintsOf(plugin) > paints && GetWindowRect(plugin, &bounds) &&
                   TRect{bounds.left, bounds.top, bounds.right, bounds.bottom} == ScreenRectOf(Place, size);
        });
    }
    static std::intptr_t PaintsOf(HWND plugin) {
        return reinterpret_cast<std::intptr_t>(GetPropW(plugin, vst2_fixture::PaintCountProperty));
    }

    TRect ScreenRectOf(TPoint place, TSize size) const {
        const TPoint origin = ScreenPlaceOf(Window.Handle()) + place;
        return TRect::FromBounds(origin.X, origin.Y, size.Width, size.Height);
    }

    TFailOnUiException NoExceptions;
    TForeignWindow Window;
    TBridgedEditor* Editor = nullptr;
};

TEST_F(BridgedEditor, EmbeddedLivesInTheHostsWindowTakesKeysAndTheWheelAndReopens) {
    Load();
    Open();
    ASSERT_TRUE(Editor->IsOpen);
    const HWND frame = Editor->GetWindowHandle();
    EXPECT_EQ(GetParent(frame), Window.Handle());
    EXPECT_EQ(std::tuple(Editor->Width, Editor->Height), std::tuple(EditorWidth, EditorHeight));
    EXPECT_TRUE(ShowsEditor({EditorWidth, EditorHeight}));

    // The host offers the wheel, and the plugin's new size is negotiated inside the bridge program. The plugin may
    // repaint at its new size before the host hears of it, so its paints are counted from before the wheel.
    const std::intptr_t paintsBefore = PaintsOf(PluginWindow());
    EXPECT_TRUE(Plugin->EditorMouseWheel(WHEEL_DELTA));
    EXPECT_EQ(Host.Await(1), TLines{L"resized"});
    EXPECT_EQ(Editor->Width, EditorWidth + WheelStep);
    EXPECT_TRUE(ShowsEditor({EditorWidth + WheelStep, EditorHeight}, paintsBefore));

    // A key typed into the plugin's window reaches it in the other process.
    const HWND plugin = PluginWindow();
    ClickAt(ScreenPlaceOf(plugin) + TPoint{20, 20});
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == plugin; }));
    TypeText(L"k");
    EXPECT_TRUE(PumpUntil([&] { return TextOf(plugin) == L"k"; }));

    Editor->Close();
    EXPECT_FALSE(Editor->IsOpen || IsWindow(frame) || Plugin->Bridge().EditorWindow());
    // The plugin keeps the size that it grew to.
    Open();
    ASSERT_TRUE(Editor->IsOpen);
    EXPECT_TRUE(ShowsEditor({EditorWidth + WheelStep, EditorHeight}));
}

TEST_F(BridgedEditor, OpensAndClosesWhileAudioRuns) {
    Load();
    Plugin->SetActive(true);
    std::atomic<bool> done = false;
    std::atomic<int> blocks = 0;
    TTestBuffers inputs({64, 64});
    inputs.FillWithRamp();
    const TTestBuffers outputs({64, 64});
    TThread audio([&] {
        while (!done) {
            Plugin->Process(inputs, outputs, 64);
            ++blocks;
        }
    });
    audio.Start();
    for (int round = 0; round < 3; ++round) {
        const int before = blocks;
        Open();
        EXPECT_TRUE(Editor->IsOpen);
        EXPECT_TRUE(ShowsEditor({EditorWidth, EditorHeight}));
        Editor->Idle();
        Editor->Close();
        EXPECT_TRUE(PumpUntil([&] { return blocks > before; }));
    }
    done = true;
    EXPECT_TRUE(audio.WaitFor(Patience));
    EXPECT_EQ(outputs.Samples()[0][1], inputs.Samples()[0][1]);
}

TEST_F(BridgedEditor, DetachedLeavesANoteInTheHostsWindowWhoseButtonTogglesTheWindow) {
    constexpr TSize NoteSize{353, 186};
    constexpr TPoint Elsewhere{700, 500};
    Load();
    Open(true);
    ASSERT_TRUE(Editor->IsOpen && Editor->Detached());
    const HWND frame = Editor->GetWindowHandle();
    EXPECT_EQ(GetAncestor(frame, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(ScreenPlaceOf(frame), Place);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(PluginWindow()); }));

    // The host's window holds the note, whose size is the editor's there.
    TBridgedEditorForm* const form = Editor->Form();
    ASSERT_TRUE(form);
    EXPECT_EQ(GetWindow(Window.Handle(), GW_CHILD), form->SynthPanel->Handle());
    EXPECT_TRUE(IsWindowVisible(form->SynthPanel->Handle()));
    EXPECT_EQ(std::tuple(Editor->Width, Editor->Height), std::tuple(NoteSize.Width, NoteSize.Height));
    EXPECT_TRUE(PumpRunsEmpty());

    ClickAt(CenterOf(*form->ShowEditorBtn));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(frame); }));
    ClickAt(CenterOf(*form->ShowEditorBtn));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(frame); }));

    // The user moves the window; closing takes note of where it was, and takes the note away.
    SetWindowPos(frame, nullptr, Elsewhere.X, Elsewhere.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(PumpUntil([&] { return Plugin->Bridge().EditorPosition() == Elsewhere; }));
    Editor->Close();
    EXPECT_FALSE(Editor->IsOpen || IsWindow(frame) || Editor->Form());
    EXPECT_EQ(GetWindow(Window.Handle(), GW_CHILD), nullptr);
    EXPECT_EQ(TPoint(Editor->Left, Editor->Top), Elsewhere);

    // Opened again with no place of its own, it comes back where it was.
    Open(true, {});
    ASSERT_TRUE(Editor->IsOpen && Editor->Form());
    EXPECT_EQ(ScreenPlaceOf(Editor->GetWindowHandle()), Elsewhere);
    EXPECT_EQ(GetWindow(Window.Handle(), GW_CHILD), Editor->Form()->SynthPanel->Handle());
    ClickAt(CenterOf(*Editor->Form()->ShowEditorBtn));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(Editor->GetWindowHandle()); }));
    Editor->Close();
    EXPECT_FALSE(Editor->IsOpen || Editor->Form());
}

TEST_F(BridgedEditor, OfSizeZeroStaysClosed) {
    Load(L"vst2_flat.dll");
    Open();
    EXPECT_FALSE(Editor->IsOpen || Editor->GetWindowHandle());
    EXPECT_EQ(GetWindow(Window.Handle(), GW_CHILD), nullptr);
}

} // namespace
} // namespace rb
