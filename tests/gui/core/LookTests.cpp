/*
 * Covers the animation timer, the look settings read from the registry and the cursors made from
 * glyphs. All three live in global state that outlasts a test, so the tests put in a known value
 * first, use TScopedValue for what must be restored, and release or shut down a part before they
 * expect it to be built afresh. The settings reach the other two parts: the smoothing sets a timer
 * coefficient and the input device picks the default cursor.
 */
#include "graphics/DisplaySetup.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/GlyphCursors.h"
#include "gui/core/LookSettings.h"
#include "gui/core/MenuEvents.h"
#include "gui/core/TouchEngine.h"
#include "runtime/Scope.h"
#include "support/ManualAnimTimer.h"
#include "support/PrivateRegistry.h"
#include "support/Resources.h"
#include "windowing/Screen.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

struct TAnimation {
    void Frame() { ++Frames; }
    void Other() {}
    // Made anew on each call. The timer must recognise two of them as the same by object and
    // method.
    TAnimFrameEvent Callback() { return Bind<&TAnimation::Frame>(this); }
    int Frames = 0;
};

TEST(AnimTimer, RunsACallbackAtOnceOnlyWhenItIsNew) {
    const TManualAnimTimer timer;
    TAnimation animation;
    EXPECT_TRUE(AnimTimerRegister(animation.Callback(), true));
    EXPECT_TRUE(AnimTimerRegister(animation.Callback(), true));
    // The second registration succeeds but neither runs the callback nor adds it again. Two steps
    // then give 1 + 2 = 3 frames; a double entry would give 5.
    EXPECT_EQ(animation.Frames, 1);
    timer.Step(2);
    EXPECT_EQ(animation.Frames, 3);

    // A second method of the same object is a callback of its own, so it survives the removal of
    // the first. Removing by object takes whatever is left.
    AnimTimerRegister(Bind<&TAnimation::Other>(&animation), false);
    EXPECT_TRUE(AnimTimerUnregister(animation.Callback()));
    EXPECT_EQ(timer->CallbackCount(), 1);
    EXPECT_TRUE(AnimTimerUnregisterAll(&animation));
    EXPECT_EQ(timer->CallbackCount(), 0);
}

TEST(AnimTimer, RefusesRegistrationsWithoutTheFontService) {
    // A timer that is already held would hide the missing service, so it is let go first.
    ReleaseAnimTimer();
    const TScopedValue missing(GlyphVault.AcquireSharedAnimTimer, nullptr);
    TAnimation animation;
    EXPECT_FALSE(AnimTimerRegister(animation.Callback(), true));
    EXPECT_FALSE(AnimTimerUnregisterAll(&animation));
    // A refused callback must not get its immediate first run either.
    EXPECT_EQ(animation.Frames, 0);
}

TEST(AnimTimer, DerivesItsFactorsFromTheFramePeriod) {
    const ISharedAnimTimer* timer = AcquireAnimTimer();
    ASSERT_TRUE(timer);
    SetAnimFramePeriod(32);
    // 0.8845 is about 0.01 to the power 32 / 1200: applied once per frame of 32 ms, it brings a
    // value down to a hundredth in 1200 ms.
    EXPECT_NEAR(AnimDecayFactor(1200), 0.8845, 1e-4);
    // A duration of zero cannot be divided by. Factor 0 means that nothing is left after one
    // frame.
    EXPECT_EQ(AnimDecayFactor(0), 0);
    SetAnimationSmoothing(256);
    EXPECT_NEAR(SmoothingCoefficient, 0.4149, 1e-4);
    SetAnimationSmoothing(0);
    EXPECT_EQ(SmoothingCoefficient, 1);
}

TEST(LookSettings, ComeFromTheRegistry) {
    const TPrivateRegistry registry;
    // Copies the five globals into one tuple, so that a single comparison covers them and prints
    // them all on failure.
    const auto current = [] {
        return std::tuple(GlobalHighVisibility, AnimationLevel, AnimationSmoothing, MenuTransparency, InputDeviceType);
    };
    DoneLookSettings();
    ReadSharedLookSettings();
    InitLookSettings();
    // Nothing is stored yet, so these are the defaults.
    EXPECT_EQ(current(), std::tuple(false, 2, 128, 1, MouseDevice));
    {
        const TScopedValue detected(InputDeviceKind, TouchDevice);
        // The settings are shut down before each new start, so that the values of the round before
        // cannot linger.
        DoneLookSettings();
        InitLookSettings();
        EXPECT_EQ(InputDeviceType, TouchDevice) << "without a stored type, the device found at start-up decides";
    }

    const auto key = TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\General");
    // Any number other than zero turns the flag on, here 5.
    key.WriteInteger(L"High Visibility", 5);
    key.WriteInteger(L"Fancy animations", 3);
    key.WriteInteger(L"Smoothing factor", 0);
    key.WriteInteger(L"Menu transparency", 0);
    key.WriteInteger(L"Input device type", 2);
    DoneLookSettings();
    ReadSharedLookSettings();
    InitLookSettings();
    EXPECT_EQ(current(), std::tuple(true, 3, 0, 0, TouchDevice));
    // The smoothing of 0 that was read must also reach the timer's coefficient.
    EXPECT_EQ(SmoothingCoefficient, 1);
}

TEST(LookSettings, TheDigitizerChoosesTheDefaultInputDevice) {
    // Touch wins when a pen is there too. The ready flag alone is no digitizer, and a digitizer
    // counts without it.
    constexpr std::pair<int, int> Cases[] = {
        {0, MouseDevice},
        {NID_READY, MouseDevice},
        {NID_INTEGRATED_PEN | NID_READY, PenDevice},
        {NID_EXTERNAL_PEN, PenDevice},
        {NID_INTEGRATED_TOUCH | NID_READY, TouchDevice},
        {NID_EXTERNAL_TOUCH, TouchDevice},
        {NID_MULTI_INPUT | NID_INTEGRATED_PEN | NID_INTEGRATED_TOUCH, TouchDevice},
    };
    for (const auto& [digitizer, kind] : Cases)
        EXPECT_EQ(InputDeviceKindOf(digitizer), kind) << std::hex << digitizer;
}

TEST(LookSettings, TellTheMenusWhatChanged) {
    // Set before the events are connected, so that the level is known and leaves no trace in the
    // record.
    SetAnimationLevel(2);
    std::string told;
    auto fonts = [&] { told += "fonts "; };
    auto mode = [&] { told += "mode "; };
    auto margin = [&](int value) { told += "margin" + std::to_string(value) + " "; };
    // Declared after the three lambdas and so destroyed before them: the global events never refer
    // to a lambda that is gone.
    const TScopedValue events(
        MenuEvents, TMenuEvents{TMethod<void()>::Of(fonts), TMethod<void()>::Of(mode), TMethod<void(int)>::Of(margin)});
    SetAnimationLevel(AnimationLevel);
    SetAnimationLevel(3);
    SetAnimationLevel(1);
    SetMenuTransparency(MenuTransparency);
    SetInputDeviceType(InputDeviceType, false);
    // One string holds the kind, the order and the margins of all the calls, so a missing, extra
    // or swapped one fails the test.
    EXPECT_EQ(told, "mode margin2 mode margin0 mode fonts ");
}

// Copies a cursor's hot spot and pixels, so that two cursors with different handles can be
// compared by their looks.
struct TCursorImage {
    TPoint HotSpot;
    std::vector<std::uint32_t> Pixels;

    explicit TCursorImage(HCURSOR cursor) {
        ICONINFO info{};
        GetIconInfo(cursor, &info);
        // GetIconInfo creates both bitmaps for the caller, who has to delete them. These handles
        // take them over.
        const TBitmapHandle mask(info.hbmMask), color(info.hbmColor);
        HotSpot = {static_cast<int>(info.xHotspot), static_cast<int>(info.yHotspot)};
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        // One 32-bit number per pixel, hence the 4 bytes in the call below. The cursor must have a
        // colour bitmap of that depth.
        Pixels.resize(bitmap.bmWidth * bitmap.bmHeight);
        GetBitmapBits(info.hbmColor, static_cast<LONG>(Pixels.size() * 4), Pixels.data());
    }
    bool operator==(const TCursorImage&) const = default;
};

TCursorImage ImageOfGlyph(wchar_t glyph) {
    // The image is copied out before the handle goes at the end of the function.
    const TCursorHandle cursor(MakeGlyphCursor(glyph, NoCursorIndex));
    return TCursorImage(cursor.get());
}

TEST(GlyphCursors, AreWhiteWithABlackOutlineOnNothing) {
    const TCursorImage arrow(Screen().Cursors(crArrow));
    // Opaque white, opaque black and fully transparent, with alpha in the top byte.
    for (const std::uint32_t pixel : {0xFFFFFFFFu, 0xFF000000u, 0u})
        EXPECT_GT(std::ranges::count(arrow.Pixels, pixel), 0) << std::hex << pixel;
    EXPECT_LE(std::max(arrow.HotSpot.X, arrow.HotSpot.Y), 5) << "at the tip";
    EXPECT_GE(TCursorImage(Screen().Cursors(crCross)).HotSpot.X, 6) << "in the middle";
}

TEST(GlyphCursors, GrowWithTheSetting) {
    // 24 is 16 * 144 / 96. In the last case the height of 64 must come from the size passed in, as
    // a setting of 95 would give less than 16.
    EXPECT_EQ(CursorGlyphHeight(144, {32, 32}), 24);
    EXPECT_EQ(CursorGlyphHeight(0, {16, 16}), 16);
    EXPECT_EQ(CursorGlyphHeight(95, {160, 160}), 64);

    const std::size_t small = ImageOfGlyph(L'Z').Pixels.size();
    const TScopedValue setting(CursorsPPI, 384);
    EXPECT_EQ(ImageOfGlyph(L'Z').Pixels.size(), small) << "the first build fixes the size";
    ReleaseGlyphCursors();
    // The setting is four times the usual 96 and the pixel count grows with the square of the
    // size, so three times as many is a modest demand.
    EXPECT_GT(ImageOfGlyph(L'Z').Pixels.size(), 3 * small);
}

TEST(GlyphCursors, TheDefaultFollowsTheInputDevice) {
    const auto shows = [](wchar_t glyph) { return TCursorImage(Screen().Cursors(crDefault)) == ImageOfGlyph(glyph); };
    SetInputDeviceType(MouseDevice, false);
    // Counted with the mouse cursor in place. The test ends with the same cursor, so a higher
    // count would mean that a replaced one was not destroyed.
    const int objects = GdiObjectCount();
    SetInputDeviceType(TouchDevice, false);
    EXPECT_TRUE(shows(L'u'));
    SetInputDeviceType(MouseDevice, false);
    EXPECT_TRUE(shows(L'Z'));
    SetInputDeviceType(TouchDevice, true);
    // With true as the second argument the cursor stays that of the mouse.
    EXPECT_TRUE(shows(L'Z'));
    EXPECT_EQ(GdiObjectCount(), objects);
}

TEST(GlyphCursors, LeaveSomeStandardCursorsAloneAndGiveTheOthersBack) {
    // The system's own cursors are shared, and loading one again gives the same handle, so handles
    // can be compared directly.
    EXPECT_EQ(Screen().Cursors(crIBeam), LoadCursorW(nullptr, IDC_IBEAM));
    EXPECT_NE(Screen().Cursors(crCross), LoadCursorW(nullptr, IDC_CROSS));
    const HCURSOR pointer = Screen().Cursors(crDefault);
    ReleaseGlyphCursors();
    EXPECT_EQ(Screen().Cursors(crCross), LoadCursorW(nullptr, IDC_CROSS));
    // The default cursor is the exception: releasing the glyph cursors leaves its handle in place.
    EXPECT_EQ(Screen().Cursors(crDefault), pointer);
}

} // namespace
} // namespace rb
