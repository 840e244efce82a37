#include "../TextSheet.h"
#include "foundation/SharedLibrary.h"
#include "graphics/text/FontPresets.h"
#include "graphics/text/FontService.h"
#include "support/PrivateRegistry.h"

namespace rb {
namespace {

std::vector<std::wstring> BoxTexts;

BOOL CALLBACK NoteText(HWND window, LPARAM) {
    wchar_t text[100] = {};
    GetWindowTextW(window, text, std::size(text));
    BoxTexts.push_back(text);
    return TRUE;
}

LRESULT CALLBACK ReadAndCloseBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message.message == WM_INITDIALOG) {
        NoteText(message.hwnd, 0);
        EnumChildWindows(message.hwnd, NoteText, 0);
        PostMessageW(message.hwnd, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(FontService, WhenMissingTellsTheUserAndDrawsNothing) {
    DoneQuickFonts();
    {
        const TPrivateRegistry withoutSharedFolders;
        DoneLibraryFolders();
        SetDllDirectoryW(nullptr);
        const THookHandle hook(SetWindowsHookExW(WH_CALLWNDPROCRET, ReadAndCloseBox, nullptr, GetCurrentThreadId()));
        InitQuickFonts();
        InitQuickFonts();
    }
    EXPECT_EQ(std::ranges::count(BoxTexts, L"Failed to load GlyphVault"), 1);
    EXPECT_EQ(std::ranges::count(BoxTexts, L"GlyphVault DLL not found!"), 1);
    EXPECT_EQ(GlyphVault.AcquireSharedAnimTimer, nullptr);
    EXPECT_EQ(FindGlyphVaultExport("GlyphVault_AcquireFont"), nullptr);

    TTextSheet sheet;
    {
        TQuickFont font;
        font.SetName(L"P_Normal");
        EXPECT_EQ(font.TextExtent(L"text"), TSize{});
        EXPECT_EQ(font.LineHeight(), 0);
        sheet.Draw(font, L"text", {0, 0, 100, 50});
        EXPECT_EQ(sheet.InkAmount(), 0);
    }

    DoneQuickFonts();
    DoneLibraryFolders();
    InitQuickFonts();
    sheet.Draw(TQuickFont(), L"text", {0, 0, 100, 50});
    EXPECT_GT(sheet.InkAmount(), 0) << "loading again works";
}

} // namespace
} // namespace rb
