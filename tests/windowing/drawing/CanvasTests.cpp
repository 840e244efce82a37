#include "runtime/Exceptions.h"
#include "support/Printers.h"
#include "windowing/drawing/Bitmap.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Clipboard.h"
#include "windowing/drawing/Gdi.h"
#include "windowing/drawing/Picture.h"
#include "windowing/drawing/PngImage.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

/// A canvas on a black 20 × 20 surface.
class Canvas : public testing::Test {
protected:
    Canvas() { FCanvas.SetHandle(FDC.get()); }

    std::uint8_t* FBits = nullptr;
    TMemoryDC FDC = NewMemoryDC();
    TBitmapHandle FSection = NewDIBSection(FDC.get(), {{sizeof(BITMAPINFOHEADER), 20, -20, 1, 32}}, FBits);
    TSelectedObject FSelected{FDC.get(), FSection.get()};
    TCanvas FCanvas;
};

TEST_F(Canvas, DrawsWithItsToolsAndLeavesNoneSelected) {
    const HGDIOBJ pen = GetCurrentObject(FDC.get(), OBJ_PEN);
    const HGDIOBJ font = GetCurrentObject(FDC.get(), OBJ_FONT);
    FCanvas.Brush().SetColor(clRed);
    FCanvas.FillRect({0, 0, 4, 4});
    FCanvas.Brush().SetColor(clWindow);
    FCanvas.FrameRect({0, 0, 3, 3});
    FCanvas.Pen().SetColor(clLime);
    FCanvas.Line({5, 0}, {8, 0});
    FCanvas.Font().SetColor(clBlue);
    FCanvas.TextOut(0, 6, L"WM");

    EXPECT_EQ(FCanvas.GetPixel(1, 1), clRed);
    EXPECT_EQ(FCanvas.GetPixel(2, 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(FCanvas.GetPixel(7, 0), clLime);
    EXPECT_EQ(FCanvas.GetPixel(8, 0), clBlack);
    TColor inked = 0;
    for (int x = 0; x < 20; ++x)
        inked |= FCanvas.GetPixel(x, 12);
    EXPECT_TRUE(inked != 0 && (inked & ~clBlue) == 0) << inked;
    EXPECT_EQ(GetCurrentObject(FDC.get(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(FDC.get(), OBJ_FONT), font);

    const HBRUSH brush = FCanvas.Brush().Handle();
    FCanvas.FreeUnusedResources();
    EXPECT_EQ(GetObjectType(brush), 0U);
}

TEST_F(Canvas, TakesTheHandleThatOnChangingSetsAndRefusesToDrawWithoutOne) {
    TCanvas lazy;
    EXPECT_THROW(lazy.SetPixel(0, 0, clRed), EInvalidOperation);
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
    EXPECT_EQ(FCanvas.GetPixel(5, 2), MakeColor(51, 0, 204));
    EXPECT_EQ(FCanvas.GetPixel(6, 2), clBlue);
}

TEST_F(Canvas, ABitmapComesBackFromTheClipboard) {
    const std::uint32_t pixels[] = {0xFF0000, 0x0000FF};
    {
        TBitmap bitmap;
        bitmap.SetHandle(TBitmapHandle(CreateBitmap(2, 1, 1, 32, pixels)));
        Clipboard().Assign(&bitmap);
    }
    TPicture picture;
    picture.Assign(&Clipboard());
    FCanvas.Draw(1, 1, *picture.Graphic());
    EXPECT_EQ(FCanvas.GetPixel(1, 1), clRed);
    EXPECT_EQ(FCanvas.GetPixel(2, 1), clBlue);
}

TEST(Clipboard, CarriesTextOfAnyAlphabet) {
    Clipboard().SetAsText(L"Dr\u00F8ne \u266F\r\ntwo");
    EXPECT_TRUE(Clipboard().HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard().AsText(), L"Dr\u00F8ne \u266F\r\ntwo");
    EXPECT_THROW(TPicture().Assign(&Clipboard()), EInvalidGraphic);
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);

    Clipboard().SetGraphic(TBitmap());
    EXPECT_EQ(Clipboard().AsText(), L"");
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
    font.Handle();
    font.Assign(&bold);
    font.Assign(&bold);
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
    try {
        TFont().Assign(&bitmap);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), L"Cannot assign a TBitmap to a TFont");
    }
}

} // namespace
} // namespace rb
