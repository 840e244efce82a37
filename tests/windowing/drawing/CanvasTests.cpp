/*
 * Tests drawing through a canvas, exchanging pictures and text over the clipboard, and change
 * tracking in fonts. Canvas tests draw into a memory bitmap and read pixels back, so no window is
 * needed. The clipboard tests use the real system clipboard and replace its contents; a helper
 * class holds it open under a separate window to play another program. Since only one window can
 * have the clipboard open, that helper must be closed before the code under test can read or
 * write.
 */
#include "runtime/Exceptions.h"
#include "support/Printers.h"
#include "windowing/drawing/Bitmap.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Clipboard.h"
#include "windowing/drawing/Gdi.h"
#include "windowing/drawing/GlobalMemory.h"
#include "windowing/drawing/Picture.h"
#include "windowing/drawing/PngImage.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

/// A canvas on a black 20 × 20 surface.
class Canvas : public testing::Test {
protected:
    Canvas() { FCanvas.SetHandle(FDC.get()); }

    // Declared before the section, whose creation writes the address of the pixels here.
    std::uint8_t* FBits = nullptr;
    TMemoryDC FDC = NewMemoryDC();
    // The negative height puts row 0 at the top of the memory.
    TBitmapHandle FSection = NewDIBSection(FDC.get(), {{sizeof(BITMAPINFOHEADER), 20, -20, 1, 32}}, FBits);
    // Destroyed before the section and the device context, so the bitmap is deselected before it
    // is deleted.
    TSelectedObject FSelected{FDC.get(), FSection.get()};
    TCanvas FCanvas;
};

TEST_F(Canvas, DrawsWithItsToolsAndLeavesNoneSelected) {
    // Remembered to show later that drawing puts the original objects back.
    const HGDIOBJ pen = GetCurrentObject(FDC.get(), OBJ_PEN);
    const HGDIOBJ font = GetCurrentObject(FDC.get(), OBJ_FONT);
    FCanvas.Brush().SetColor(clRed);
    FCanvas.FillRect({0, 0, 4, 4});
    FCanvas.Brush().SetColor(clWindow);
    // The frame is one pixel wide and excludes the right and bottom edges: it covers 2, 2 and
    // leaves 1, 1 red.
    FCanvas.FrameRect({0, 0, 3, 3});
    FCanvas.Pen().SetColor(clLime);
    FCanvas.Line({5, 0}, {8, 0});
    FCanvas.Font().SetColor(clBlue);
    FCanvas.TextOut(0, 6, L"WM");

    EXPECT_EQ(FCanvas.GetPixel(1, 1), clRed);
    EXPECT_EQ(FCanvas.GetPixel(2, 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(FCanvas.GetPixel(7, 0), clLime);
    // A line leaves out its end point, so 7 is the last pixel drawn.
    EXPECT_EQ(FCanvas.GetPixel(8, 0), clBlack);
    // Collects all colour bits in one row through the text. Smoothed edges only give darker blues,
    // while a painted background or another colour would set other bits.
    TColor inked = 0;
    for (int x = 0; x < 20; ++x)
        inked |= FCanvas.GetPixel(x, 12);
    EXPECT_TRUE(inked != 0 && (inked & ~clBlue) == 0) << inked;
    EXPECT_EQ(GetCurrentObject(FDC.get(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(FDC.get(), OBJ_FONT), font);

    const HBRUSH brush = FCanvas.Brush().Handle();
    FCanvas.FreeUnusedResources();
    // GetObjectType answers 0 for a handle that no longer names an object, so the brush has really
    // been deleted.
    EXPECT_EQ(GetObjectType(brush), 0U);
}

TEST_F(Canvas, TakesTheHandleThatOnChangingSetsAndRefusesToDrawWithoutOne) {
    TCanvas lazy;
    EXPECT_THROW(lazy.SetPixel(0, 0, clRed), EInvalidOperation);
    // Runs inside the drawing call, which must look for a handle again after the event.
    const auto supply = [&](TObject*) { lazy.SetHandle(FDC.get()); };
    lazy.OnChanging = TNotifyEvent::Of(supply);
    lazy.SetPixel(0, 0, clRed);
    EXPECT_EQ(FCanvas.GetPixel(0, 0), clRed);
}

TEST_F(Canvas, DrawsAPngOverWhatIsThere) {
    TPngImage png(TPngColorType::Rgba, 8, 3, 1);
    png.Data.Samples = {255, 0, 0, 255, 255, 0, 0, 51, 255, 0, 0, 0};
    FCanvas.Brush().SetColor(clBlue);
    FCanvas.FillRect(FCanvas.ClipRect());
    FCanvas.Draw(4, 2, png);
    EXPECT_EQ(FCanvas.GetPixel(4, 2), clRed);
    // The alpha of 51 is a fifth of 255: red gives 51, and the blue beneath keeps 255 - 51 = 204.
    // The neighbours show the extremes, fully opaque and fully transparent.
    EXPECT_EQ(FCanvas.GetPixel(5, 2), MakeColor(51, 0, 204));
    EXPECT_EQ(FCanvas.GetPixel(6, 2), clBlue);
}

TEST_F(Canvas, ABitmapComesBackFromTheClipboard) {
    // Bitmap pixels hold red in the high byte of the three, the reverse of a TColor. Their top
    // byte is 0 and must not make them transparent.
    const std::uint32_t pixels[] = {0xFF0000, 0x0000FF};
    {
        // Gone before the picture is read, so the clipboard cannot depend on this object.
        TBitmap bitmap;
        bitmap.SetHandle(TBitmapHandle(CreateBitmap(2, 1, 1, 32, pixels)));
        Clipboard().Assign(&bitmap);
    }
    // Other programs can paste it in the other format.
    EXPECT_TRUE(Clipboard().HasFormat(CF_DIB));
    TPicture picture;
    picture.Assign(&Clipboard());
    FCanvas.Draw(1, 1, *picture.Graphic());
    EXPECT_EQ(FCanvas.GetPixel(1, 1), clRed);
    EXPECT_EQ(FCanvas.GetPixel(2, 1), clBlue);
}

/// Holds the clipboard open as another program would, with a window of its own.
class TOtherProgram {
public:
    TOtherProgram() : FOpen(OpenClipboard(FWindow.get())) { EXPECT_TRUE(FOpen); }
    // A copy would close the clipboard a second time.
    TOtherProgram(const TOtherProgram&) = delete;
    TOtherProgram& operator=(const TOtherProgram&) = delete;
    ~TOtherProgram() { Close(); }

    void Close() {
        // Clearing the flag first lets the destructor run after an explicit Close without closing
        // twice.
        if (std::exchange(FOpen, false))
            CloseClipboard();
    }

    void Put(UINT format, TByteSpan bytes) {
        // Makes this window the owner of the clipboard and discards every earlier format.
        EmptyClipboard();
        // A successful SetClipboardData hands the memory to the system, hence the release.
        EXPECT_TRUE(SetClipboardData(format, NewGlobalBlock(bytes).release()));
    }
    TBytes Get(UINT format) const {
        const TByteSpan bytes = TGlobalMemoryStream(GetClipboardData(format)).Bytes();
        return {bytes.begin(), bytes.end()};
    }

private:
    // Declared before FOpen, whose initialiser opens the clipboard with this window.
    TWindowHandle FWindow{
        CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
    bool FOpen;
};

TBytes Utf16Of(std::wstring_view text) {
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return {bytes, bytes + text.size() * sizeof(wchar_t)};
}

TEST(Clipboard, CarriesTextOfAnyAlphabetAsUtf16) {
    const std::wstring text = L"Dr\u00F8ne \u266F \U0001D11E\r\ntwo";
    Clipboard().SetAsText(text);
    EXPECT_EQ(Clipboard().AsText(), text);
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    {
        const TOtherProgram other;
        // The extra character is the terminating zero, which belongs to the clipboard format.
        EXPECT_EQ(other.Get(CF_UNICODETEXT), Utf16Of({text.c_str(), text.size() + 1}));
        // Windows derives this format from the Unicode text. The comparison stops after six
        // characters, before the sharp sign.
        const TBytes ansi = other.Get(CF_TEXT);
        EXPECT_EQ(std::string(ansi.begin(), ansi.begin() + 6), "Dr\xF8ne ");
    }
    // The clipboard holds only text, which no graphic class can load.
    EXPECT_THROW(TPicture().Assign(&Clipboard()), EInvalidGraphic);

    // A new graphic replaces everything, so the old text does not linger beside it.
    Clipboard().SetGraphic(TBitmap());
    EXPECT_EQ(Clipboard().AsText(), L"");
}

TEST(Clipboard, ReadsTheAnsiTextOfOtherPrograms) {
    TOtherProgram other;
    other.Put(CF_TEXT, TBytes{'D', 'r', 0xF8, 'n', 'e', 0});
    // Required before reading, as the clipboard would otherwise still be held by the other window.
    other.Close();
    EXPECT_EQ(Clipboard().AsText(), L"Dr\u00F8ne");
}

TEST(Clipboard, LeavesItsContentsWhenAGraphicHasNoFormatOrAnotherProgramHoldsIt) {
    Clipboard().SetAsText(L"kept");
    // The refusal has to come before the clipboard is emptied, or the earlier text would be lost.
    EXPECT_THROW(Clipboard().SetGraphic(TPngImage(TPngColorType::Rgb, 8, 1, 1)), EInvalidOperation);
    {
        const TOtherProgram other;
        EXPECT_THROW(Clipboard().SetAsText(L"lost"), EOSError);
    }
    EXPECT_EQ(Clipboard().AsText(), L"kept");
}

TEST(Font, ReportsOnlyRealChangesAndRemakesItsHandle) {
    TFont bold;
    bold.SetSize(12);
    bold.SetStyle({fsBold});
    bold.SetName(L"Arial");

    TFont font;
    int changes = 0;
    const auto count = [&](TObject*) { ++changes; };
    font.OnChange = TNotifyEvent::Of(count);
    EXPECT_EQ(font.Size(), 8);
    // Creates a handle for the old settings, which the assignment must replace.
    font.Handle();
    font.Assign(&bold);
    font.Assign(&bold);
    // At 96 dots per inch, size 12 is a height of -12 * 96 / 72 = -16, so this sets what is
    // already there. Of the three calls only the first Assign changes anything, and it reports its
    // several new values once.
    font.SetHeight(-16);
    EXPECT_EQ(changes, 1);

    LOGFONTW made{};
    GetObjectW(font.Handle(), sizeof made, &made);
    EXPECT_EQ(made.lfHeight, -16);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_STREQ(made.lfFaceName, L"Arial");
}

TEST(Font, RefusesAnotherClassByName) {
    const TBitmap bitmap;
    // Caught by hand because the message, which names both classes, is checked too.
    try {
        TFont().Assign(&bitmap);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), L"Cannot assign a TBitmap to a TFont");
    }
}

} // namespace
} // namespace rb
