#include "gui/menus/MenuNavigation.h"

#include "gui/menus/QuickPopupMenu.h"

#include <algorithm>

namespace rb {
namespace {

/// The keys that one of the host's codes stands for: a button has one, a dial one for each way that it turns.
struct TNavigationCode {
    int Code;
    WORD PositiveKey;
    WORD NegativeKey = 0;
};

constexpr TNavigationCode NavigationCodes[] = {
    {0, VK_DOWN, VK_UP}, {1, VK_DOWN, VK_UP}, {3, VK_DOWN, VK_UP}, {7, VK_DOWN, VK_UP},
    {10, VK_RETURN},     {11, VK_ESCAPE},     {13, VK_UP},         {14, VK_DOWN},
    {40, VK_UP},         {41, VK_DOWN},       {42, VK_LEFT},       {43, VK_RIGHT},
};

} // namespace

int QuickPopupNavigate(int code, int value) {
    TQuickPopupMenu* menu = OpenQuickPopupMenu();
    const auto row = std::ranges::find(NavigationCodes, code, &TNavigationCode::Code);
    if (!menu || row == std::end(NavigationCodes))
        return 0;
    if (const WORD key = value > 0 ? row->PositiveKey : value < 0 ? row->NegativeKey : 0)
        menu->PressKey(key);
    return 1;
}

wchar_t MenuKeyToChar(int virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return static_cast<wchar_t>(virtualKey);
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return static_cast<wchar_t>(L'0' + virtualKey - VK_NUMPAD0);
    return 0;
}

} // namespace rb
