#include "plugin/model/AudioPluginEditor.h"

#include "runtime/Numbers.h"

#include <iterator>

namespace rb {

void TBaseAudioPluginEditor::Open(TWinControl*, HWND parentWindow, int x, int y, bool) {
    if (IsOpen)
        Close();
    ParentWindow = parentWindow;
    Left = x;
    Top = y;
}

void TBaseAudioPluginEditor::Close() {
    IsOpen = false;
    ParentWindow = nullptr;
}

void TBaseAudioPluginEditor::SetVisible(bool visible) {
    Visible = visible;
}

void TBaseAudioPluginEditor::SetPosition(int x, int y) {
    Left = x;
    Top = y;
}

void TBaseAudioPluginEditor::SetBounds(int x, int y, int& width, int& height) {
    Left = x;
    Top = y;
    Width = width;
    Height = height;
}

TEditorSizeLimits TBaseAudioPluginEditor::GetSizeLimits() {
    return {{0, 0, MaxInt, MaxInt}, 0};
}

wchar_t KeyToChar(int virtualKey) {
    BYTE keyboard[256] = {};
    GetKeyboardState(keyboard);
    wchar_t characters[4] = {};
    const int count = ToUnicode(virtualKey, MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC), keyboard, characters,
                                std::size(characters), 0);
    return count == 1 ? characters[0] : L'\0';
}

} // namespace rb
