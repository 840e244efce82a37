/*
 * Tests the shown editor from both sides: mouse input must reach the host and the engine, and
 * automation must reach the screen without being reported back to the host. The fixture shows the
 * editor in a host window before each test; points are given in editor coordinates and turned into
 * screen coordinates by OnScreen(). Colors are read from the window or from the bitmap that the
 * editor paints for the host. The last two tests do without the fixture because they need a
 * different setting or host version from the start.
 */
#include "instrument/editor/EditorFixture.h"
#include "runtime/Thread.h"

namespace rb {
namespace {

using Editor = TEditorTest;

TColor PixelOf(const host::TPicture& picture, TPoint point) {
    // Rows are stored from the bottom up, without padding, as blue, green and red bytes. In a
    // picture of 301 by 404, the point 54, 163 is pixel (403 - 163) * 301 + 54 = 72294.
    const std::uint8_t* pixel = &picture.Pixels.at(3 * ((picture.Height - 1 - point.Y) * picture.Width + point.X));
    return RGB(pixel[2], pixel[1], pixel[0]);
}

constexpr TColor Amber = RGB(0xFF, 0xA3, 0x38);
constexpr TPoint LastStringCellGround{54, 163};

TEST_F(Editor, ADragTellsTheHostBeforeTheEngine) {
    // Dragging up raises the value, so an engine that still holds a smaller one hasn't been told
    // yet. This comparison would not work for a drag down.
    Host().OnParamChanged = [&](int index, int value) {
        EXPECT_LT(Board->Params[index], static_cast<float>(value) / 65535);
    };
    DragMouse(OnScreen(ToneWheel), OnScreen(ToneWheel) - TPoint{0, 40});

    // Without any report the check in the callback would never have run.
    ASSERT_FALSE(Host().ParamChanges.empty());
    EXPECT_EQ(Host().ParamChanges.back(), (TTestWorkstation::TParamEvent{Tag, Tone, Instrument->Param(Tone)}));
    EXPECT_FLOAT_EQ(Board->Params[Tone], static_cast<float>(Instrument->Param(Tone)) / 65535);
}

TEST_F(Editor, CellsAndButtonsReportOnce) {
    ClickAt(OnScreen(LastStringCell));
    ClickAt(OnScreen(LatchButton));
    ClickAt(OnScreen(LatchButton));
    EXPECT_EQ(Host().ParamChanges, (TEvents{{Tag, Strings, 6}, {Tag, Latch, 1}, {Tag, Latch, 0}}));
}

TEST_F(Editor, AutomationFromAnotherThreadMovesTheControlOnTheWindowThread) {
    // Paints what is pending, so that an update region found later could only come from the
    // automation.
    UpdateWindow(Instrument->EditorWindow());
    TThread audio([&] { Instrument->Automate(Strings, 6); });
    audio.Start();
    ASSERT_TRUE(audio.WaitFor(Patience));
    // The engine has the value at once, 6 of 6 being 1, while the window stays untouched until its
    // own thread handles messages.
    EXPECT_EQ(Board->Params[Strings], 1);
    EXPECT_FALSE(GetUpdateRect(Instrument->EditorWindow(), nullptr, FALSE));

    PumpMessages();
    EXPECT_EQ(WindowPixel(Instrument->EditorWindow(), LastStringCellGround), Amber);
    EXPECT_TRUE(Host().ParamChanges.empty());
}

TEST_F(Editor, IsPaintedIntoTheHostsBitmapBottomRowFirst) {
    Instrument->Automate(Strings, 6);
    // The height asked for is cut to the editor's 404. The odd width of 301 would reveal rows
    // padded to a multiple of four bytes.
    const host::TPicture picture = Instrument->EditorPicture(301, 500);
    ASSERT_EQ(std::pair(picture.Width, picture.Height), std::pair(301, 404));
    EXPECT_EQ(PixelOf(picture, LastStringCellGround), Amber);
    for (const TPoint point : {TPoint{0, 0}, TPoint{300, 403}, TPoint{250, 150}})
        EXPECT_EQ(PixelOf(picture, point), WindowPixel(Instrument->EditorWindow(), point));

    EXPECT_EQ(Instrument->EditorPicture(100, -5).Width, 0);
    EXPECT_EQ(Product->Create()->EditorPicture().Width, 0) << "an editor that was never shown";
}

TEST_F(Editor, TheAboutPanelCoversAndDisablesTheControlsUntilItIsClicked) {
    constexpr TPoint Logo{60, 20}, OnPanel{200, 250}, AmpCell{30, 390};
    const TColor guitar = WindowPixel(Instrument->EditorWindow(), OnPanel);
    ClickAt(OnScreen(Logo));
    EXPECT_NE(WindowPixel(Instrument->EditorWindow(), OnPanel), guitar);
    ClickAt(OnScreen(AmpCell));
    // The same click changes a parameter once the panel has gone, so it is the panel that holds it
    // back here.
    EXPECT_TRUE(Host().ParamChanges.empty());

    ClickAt(OnScreen(OnPanel));
    EXPECT_EQ(WindowPixel(Instrument->EditorWindow(), OnPanel), guitar);
    ClickAt(OnScreen(AmpCell));
    EXPECT_EQ(Host().ParamChanges.size(), 1u);
}

TEST_F(Editor, HintsGoThroughTheInstanceUnderTheMouseAlsoAfterAShownOneIsDestroyed) {
    const auto hintArrives = [&](std::intptr_t tag, const std::wstring& text) {
        // Hints don't come with the mouse message itself, so messages are pumped until the
        // expected one is the latest.
        return PumpUntil([&] { return !Host().Hints.empty() && Host().Hints.back() == std::pair(tag, text); });
    };
    const TForeignWindow otherWindow(TRect::FromBounds(760, 100, 400, 410));
    auto other = Product->Create(8);
    other->ShowEditorIn(otherWindow.Handle());

    MoveMouse(TPoint{760, 100} + LatchButton);
    EXPECT_TRUE(hintArrives(8, L"^b^aLatch"));
    // The instance goes while its hint is the current one; the next hint must come through the
    // remaining instance.
    other.reset();
    MoveMouse(OnScreen(ToneWheel));
    EXPECT_TRUE(hintArrives(Tag, L"^b^aTone"));
}

TEST_F(Editor, CanBeHiddenAndShownAgainEvenAfterItsParentWasDestroyed) {
    Instrument->ShowEditorIn(nullptr);
    EXPECT_EQ(GetWindow(Window.Handle(), GW_CHILD), nullptr);
    EXPECT_FALSE(IsWindowVisible(Instrument->EditorWindow()));

    Instrument->ShowEditorIn(Window.Handle());
    // Windows destroys child windows with their parent, so the editor has to get a new window when
    // it is shown again.
    Window.Destroy();
    const TForeignWindow next;
    Instrument->ShowEditorIn(next.Handle());
    ClickAt(OnScreen(LatchButton));
    EXPECT_EQ(Instrument->Param(Latch), 1);
}

TEST(EditorScaling, At192PPIThePanelAndTheAboutPictureAreTwiceTheSize) {
    const TInstallationCopy installation;
    // Set before the product is created, so that the editor is built at 192 PPI, twice the usual
    // 96: 396 pixels become 792.
    TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\General").WriteInteger(L"Main PPI", 192);
    TProduct product(installation.Path());
    const TForeignWindow window(TRect::FromBounds(0, 0, 800, 820));
    const auto instrument = product.Create();
    instrument->ShowEditorIn(window.Handle());
    EXPECT_EQ(instrument->EditorPicture().Width, 792);

    ClickAt({120, 40});
    TRect about;
    GetWindowRect(GetWindow(instrument->EditorWindow(), GW_CHILD), AsWin(about));
    EXPECT_EQ(about, TRect::FromBounds(30, 104, 728, 454));
}

TEST(OldHost, IsRefusedInAMessageBox) {
    // A message box blocks its caller until it is closed, so CreateInstance() would not return
    // without this.
    const TMessageBoxCloser boxes;
    const host::TPluginLibrary library(StagePath(host::TPluginLibrary::RiffbladePath));
    // The version has three digits for each of the lower parts: 4.1.2 is 4'001'002, the first one
    // accepted.
    TTestWorkstation oldHost(StagePath(L""), 4'001'001), newHost(StagePath(L""), 4'001'002);

    EXPECT_EQ(library.CreateInstance(oldHost, 1), nullptr);
    EXPECT_EQ(boxes.Texts(), L"TL Riffblade only runs in TL Studio 4.1.2 or newer");
    // The old host is turned away before the plugin sends it any message.
    EXPECT_TRUE(oldHost.MessageIds.empty());
    EXPECT_NO_THROW(TInstrument(library, newHost));
}

} // namespace
} // namespace rb
