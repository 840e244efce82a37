#include "windowing/ShortCut.h"

#include "runtime/Text.h"

namespace rb {
namespace {

struct TModifier {
    TShiftMember Member;
    TShortCut Bit;
    std::wstring_view Prefix;
};

constexpr TModifier Modifiers[] = {{ssShift, 0x2000, L"Shift+"}, {ssCtrl, 0x4000, L"Ctrl+"}, {ssAlt, 0x8000, L"Alt+"}};

constexpr std::pair<WORD, std::wstring_view> NamedKeys[] = {
    {VK_BACK, L"BkSp"},  {VK_TAB, L"Tab"},     {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"}, {VK_SPACE, L"Space"},
    {VK_PRIOR, L"PgUp"}, {VK_NEXT, L"PgDn"},   {VK_END, L"End"},      {VK_HOME, L"Home"},  {VK_LEFT, L"Left"},
    {VK_UP, L"Up"},      {VK_RIGHT, L"Right"}, {VK_DOWN, L"Down"},    {VK_INSERT, L"Ins"}, {VK_DELETE, L"Del"},
};

constexpr WORD LastKey = 0xFF;

std::wstring KeyName(WORD key) {
    for (const auto& [namedKey, name] : NamedKeys)
        if (namedKey == key)
            return std::wstring(name);
    if ((key >= L'0' && key <= L'9') || (key >= L'A' && key <= L'Z'))
        return {static_cast<wchar_t>(key)};
    if (key >= VK_F1 && key <= VK_F24)
        return L"F" + std::to_wstring(key - VK_F1 + 1);
    wchar_t name[64];
    const UINT scanCode = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    return std::wstring(name, scanCode ? GetKeyNameTextW(static_cast<LONG>(scanCode << 16), name, std::size(name)) : 0);
}

} // namespace

TShortCut MakeShortCut(WORD key, TShiftState shift) {
    if (key == 0 || key > LastKey)
        return 0;
    for (const TModifier& modifier : Modifiers)
        if (shift.Has(modifier.Member))
            key |= modifier.Bit;
    return key;
}

std::wstring ShortCutToText(TShortCut shortCut) {
    const std::wstring name = KeyName(shortCut & LastKey);
    if (name.empty())
        return {};
    std::wstring text;
    for (const TModifier& modifier : Modifiers)
        if (shortCut & modifier.Bit)
            text += modifier.Prefix;
    return text + name;
}

TShortCut TextToShortCut(std::wstring_view text) {
    for (const TModifier& modifier : Modifiers) {
        if (StartsWithText(text, modifier.Prefix)) {
            const TShortCut rest = TextToShortCut(text.substr(modifier.Prefix.size()));
            return rest ? rest | modifier.Bit : 0;
        }
    }
    for (WORD key = VK_BACK; key <= LastKey && !text.empty(); ++key)
        if (SameText(text, KeyName(key)))
            return key;
    return 0;
}

wchar_t GetHotkey(std::wstring_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == L'&' && caption[++i] != L'&')
            return caption[i];
    return 0;
}

bool IsAccel(wchar_t character, std::wstring_view caption) {
    const wchar_t hotkey = GetHotkey(caption);
    return hotkey != 0 && WideSameText({&hotkey, 1}, {&character, 1});
}

} // namespace rb
