#include "gui/core/LookSettings.h"

#include "graphics/DisplaySetup.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/GlyphCursors.h"
#include "gui/core/MenuEvents.h"
#include "gui/core/TouchEngine.h"
#include "runtime/Registry.h"

namespace rb {
namespace {

constexpr int DefaultAnimationLevel = 2;
constexpr int DefaultAnimationSmoothing = 128;
constexpr int DefaultMenuTransparency = 1;
constexpr int FanciestAnimationLevel = 3;
constexpr int FancyMenuMargin = 2;

void ApplyLookSettings(const TLookSettings& settings) {
    SetInputDeviceType(settings.InputDeviceType.value_or(InputDeviceKind), true);
    SetAnimationLevel(settings.AnimationLevel.value_or(AnimationLevel));
    SetAnimationSmoothing(settings.AnimationSmoothing.value_or(AnimationSmoothing));
    SetMenuTransparency(settings.MenuTransparency.value_or(MenuTransparency != 0));
}

void ReapplyInputDeviceType() {
    SetInputDeviceType(InputDeviceType, false);
}

} // namespace

bool GlobalHighVisibility = false;
int AnimationLevel = DefaultAnimationLevel;
int AnimationSmoothing = DefaultAnimationSmoothing;
int MenuTransparency = DefaultMenuTransparency;
int InputDeviceType = MouseDevice;

void ReadLookSettings() {
    const auto key = TRegistryKey::Open(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\General");
    GlobalHighVisibility = key.ReadInteger(L"High Visibility").value_or(GlobalHighVisibility) != 0;
}

void SetAnimationLevel(int level) {
    if (level == AnimationLevel)
        return;
    AnimationLevel = level;
    MenuEvents.OnAnimationModeChanged();
    MenuEvents.OnContentMarginChanged(MenuContentMargin());
}

void SetAnimationSmoothing(int factor) {
    AnimationSmoothing = factor;
    SetAnimFramePeriod(RequestedAnimFramePeriod());
}

void SetMenuTransparency(int value) {
    MenuTransparency = value;
    MenuEvents.OnAnimationModeChanged();
}

void SetInputDeviceType(int type, bool keepCursors) {
    if (type != InputDeviceType) {
        InputDeviceType = type;
        if (!keepCursors)
            BuildGlyphCursors();
    }
    MenuEvents.OnResetFonts();
}

int MenuContentMargin() {
    return AnimationLevel < FanciestAnimationLevel ? 0 : FancyMenuMargin;
}

void InitLookSettings() {
    ReadLookSettings();
    SubscribeToolkit({.OnLookSettings = Bind<&ApplyLookSettings>(),
                      .OnScreenPPIsChanged = Bind<&ReapplyInputDeviceType>(),
                      .OnBuildCursors = Bind<&BuildGlyphCursors>()});
}

void DoneLookSettings() {
    SubscribeToolkit({});
    GlobalHighVisibility = false;
    AnimationLevel = DefaultAnimationLevel;
    AnimationSmoothing = DefaultAnimationSmoothing;
    MenuTransparency = DefaultMenuTransparency;
    InputDeviceType = MouseDevice;
}

} // namespace rb
