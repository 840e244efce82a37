#include "foundation/Processor.h"
#include "plugin/editors/VST3Editor.h"
#include "runtime/Guard.h"
#include "runtime/Text.h"

#include <array>

namespace rb {

namespace {

/// Windows' virtual keys from First to Last become the VST 3 key codes from Code on.
struct TKeyCodeRow {
    int First;
    int Last;
    std::int16_t Code;
};

constexpr TKeyCodeRow KeyCodes[] = {
    {VK_BACK, VK_TAB, 1},           // back, tab
    {VK_CLEAR, VK_RETURN, 3},       // clear, return
    {VK_PAUSE, VK_PAUSE, 5},        //
    {VK_ESCAPE, VK_ESCAPE, 6},      //
    {VK_SPACE, VK_SPACE, 7},        //
    {VK_PRIOR, VK_NEXT, 15},        // page up, page down
    {VK_END, VK_HOME, 9},           // end, home
    {VK_LEFT, VK_DOWN, 11},         // left, up, right, down
    {VK_SELECT, VK_PRINT, 17},      // select, print
    {VK_SNAPSHOT, VK_SNAPSHOT, 20}, //
    {VK_INSERT, VK_HELP, 21},       // insert, delete, help
    {VK_NUMPAD0, VK_NUMPAD9, 24},   //
    {VK_MULTIPLY, VK_DIVIDE, 34},   // multiply, add, separator, subtract, decimal, divide
    {VK_F1, VK_F12, 40},            //
    {VK_NUMLOCK, VK_SCROLL, 52},    //
    {VK_SHIFT, VK_CONTROL, 54},     // shift, control
    {VK_APPS, VK_APPS, 58},         //
    {VK_MEDIA_PLAY_PAUSE, VK_MEDIA_PLAY_PAUSE, 59},
    {VK_MEDIA_STOP, VK_MEDIA_STOP, 60},
    {VK_MEDIA_PREV_TRACK, VK_MEDIA_PREV_TRACK, 61},
    {VK_MEDIA_NEXT_TRACK, VK_MEDIA_NEXT_TRACK, 62},
    {VK_VOLUME_UP, VK_VOLUME_UP, 63},
    {VK_VOLUME_DOWN, VK_VOLUME_DOWN, 64},
};

// The VST 3 modifiers, by the bits of a shift state.
constexpr std::int16_t ShiftModifier = 1;
constexpr std::int16_t AlternateModifier = 2;
constexpr std::int16_t CommandModifier = 8;
constexpr std::int32_t ShiftBit = 1 << 0;
constexpr std::int32_t AltBit = 1 << 1;
constexpr std::int32_t CtrlBit = 1 << 2;

std::int16_t Vst3KeyCode(int virtualKey) {
    for (const TKeyCodeRow& row : KeyCodes) {
        if (virtualKey >= row.First && virtualKey <= row.Last)
            return static_cast<std::int16_t>(row.Code + virtualKey - row.First);
    }
    return static_cast<std::int16_t>(virtualKey & 0xFF);
}

std::int16_t Vst3Modifiers(std::int32_t shiftFlags) {
    return static_cast<std::int16_t>((shiftFlags & ShiftBit ? ShiftModifier : 0) |
                                     (shiftFlags & AltBit ? AlternateModifier : 0) |
                                     (shiftFlags & CtrlBit ? CommandModifier : 0));
}

/// A text field, button or list of the plugin's own has the focus, and the key is its.
bool FocusTakesKeys() {
    constexpr int ClassNameCapacity = 65;
    constexpr std::wstring_view KeyTakers[] = {L"button", L"scrollbar", L"combobox", L"listbox"};
    const HWND focus = GetFocus();
    std::array<wchar_t, ClassNameCapacity> name{};
    if (!focus || !IsWindowVisible(focus) || !GetClassNameW(focus, name.data(), ClassNameCapacity))
        return false;
    const std::wstring className = LowerCase(name.data());
    return className.find(L"edit") != std::wstring::npos ||
           std::ranges::find(KeyTakers, className) != std::end(KeyTakers);
}

} // namespace

bool TVST3Editor::KeyToView(bool down, int virtualKey, std::int32_t shiftFlags) {
    if (!FView || FocusTakesKeys())
        return false;
    const wchar_t character = KeyToChar(virtualKey);
    const std::int16_t code = Vst3KeyCode(virtualKey);
    const std::int16_t modifiers = Vst3Modifiers(shiftFlags);
    const tresult taken = Guarded([&] {
        return down ? FView->OnKeyDown(character, code, modifiers) : FView->OnKeyUp(character, code, modifiers);
    });
    ResetFloatingPointState();
    return taken == kResultOk;
}

} // namespace rb
