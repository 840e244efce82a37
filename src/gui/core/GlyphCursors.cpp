/*
 * Draws cursors from a glyph font and stores them in the screen's cursor table. BuildGlyphCursors
 * calls MakeGlyphCursor for each entry of CursorGlyphs, and a TCursorPicture then measures, draws
 * and converts the glyph in a temporary bitmap. The pictures share one font, whose weight and
 * filter each of them changes as it draws, so they must be made one after another.
 */
#include "gui/core/GlyphCursors.h"

#include "graphics/DisplaySetup.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/bitmap/TempDIBs.h"
#include "graphics/text/FontService.h"
#include "graphics/text/Glyphs.h"
#include "graphics/text/QuickText.h"
#include "gui/core/LookSettings.h"
#include "windowing/Screen.h"

#include <algorithm>

namespace rb {
namespace {

struct TCursorGlyph {
    TCursor Id;
    wchar_t Glyph;
};

constexpr TCursorGlyph CursorGlyphs[] = {
    {crStepLeft, L'C'}, {crStepRight, L'D'}, {crStepUp, L'E'},    {crStepDown, L'F'}, {205, L'V'},
    {206, L'm'},        {crCollapse, L'W'},  {208, L'Q'},         {209, L'R'},        {210, L'P'},
    {211, L't'},        {212, L'u'},         {213, L'v'},         {crSizeAll, L'M'},  {crHandPoint, L'U'},
    {crHelp, L'R'},     {crNo, L'l'},        {crMultiDrag, L's'}, {crVSplit, L'J'},   {crHSplit, L'I'},
    {crNoDrop, L'q'},   {crDrag, L'n'},      {crUpArrow, L'P'},   {crSizeWE, L'G'},   {crSizeNWSE, L'O'},
    {crSizeNS, L'H'},   {crSizeNESW, L'N'},  {crCross, L'A'},     {crArrow, L'Z'},
};
// These two serve crDefault, which depends on the input device and so is not in the table above.
constexpr wchar_t MousePointerGlyph = L'Z';
constexpr wchar_t TouchPointerGlyph = L'u';

constexpr int StandardCursorSize = 32;
constexpr int SmallestGlyph = 16;
constexpr int LargestGlyph = 64;
constexpr int SideStep = 16;
constexpr int LargestSide = 256;
constexpr float OutlineWeight = 1.25f;
constexpr int ShadowOpacity = 64;
constexpr TPoint ShadowDrop{2, 1};
constexpr int ShadowRoom = 4;
constexpr TPixel Black = 0xFF000000;
constexpr TPixel White = 0xFFFFFFFF;

// The glyph's own origin, on its baseline, is the hot spot.
constexpr TTextFlags FillFlags = tfNoPrefix | tfBaseline;
constexpr TTextFlags OutlineFlags = FillFlags | tfOutline;

/// Created at the first build, which thereby also fixes the size.
std::unique_ptr<TQuickFont> Font;

// A change of CursorsPPI takes effect only after ReleaseGlyphCursors has dropped the font.
TQuickFont& CursorFont() {
    if (!Font) {
        Font = std::make_unique<TQuickFont>();
        Font->SetFile(CursorFontFile);
        Font->SetOptions(Font->Options() | FontOptionGlyphs);
        Font->SetWeightAspect(1);
        Font->SetHinting(QFH_Internal);
        const TSize systemSize{GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR)};
        Font->SetHeight(static_cast<float>(CursorGlyphHeight(CursorsPPI, systemSize)));
    }
    return *Font;
}

bool SystemShowsCursorShadows() {
    BOOL shadows = FALSE;
    return SystemParametersInfoW(SPI_GETCURSORSHADOW, 0, &shadows, 0) && shadows;
}

/// Rounds up, except that a whole odd number comes out one more.
int CoveringPixels(double length) {
    constexpr double AlmostHalf = 0.49999999999999994;
    return Round(length + AlmostHalf);
}

/// A white glyph with a black outline, and perhaps a soft shadow, on a square that just holds them.
class TCursorPicture {
public:
    // The order is the stacking: shadow, then outline, then fill on top. LayOut comes first, with
    // the outline's weight already set, because the outline is the widest shape and decides the
    // size.
    TCursorPicture(TQuickFont& font, wchar_t glyph, bool shadow) : FFont(font), FGlyph(glyph) {
        font.SetWeight(OutlineWeight);
        font.SetFilter(QFF_None);
        LayOut(shadow ? 1 : 0);
        if (shadow)
            DrawShadow();
        Draw({}, OutlineFlags, Black, OpaqueText);
        font.SetWeight(0);
        font.SetFilter(QFF_Sharper);
        Draw({}, FillFlags, White, OpaqueText);
        // Drawing leaves the colours multiplied by their alpha, while a cursor's colour bitmap
        // takes them plain.
        FDIB->UnpremultiplyRect(Square());
    }

    TCursorHandle ToCursor() const {
        std::vector<TPixel> pixels(static_cast<std::size_t>(FSide * FSide));
        for (int y = 0; y < FSide; ++y)
            std::copy_n(reinterpret_cast<const TPixel*>(FDIB->ScanLine(y)), FSide, pixels.begin() + y * FSide);
        // The alpha channel decides what shows, so the mask only has to exist.
        const std::vector<std::uint8_t> maskBits(pixels.size() / 8);
        const TBitmapHandle color(CreateBitmap(FSide, FSide, 1, 32, pixels.data()));
        // One bit for each pixel; a side that is a multiple of 16 fills whole words, as
        // CreateBitmap expects of each row.
        const TBitmapHandle mask(CreateBitmap(FSide, FSide, 1, 1, maskBits.data()));
        // FALSE makes a cursor rather than an icon, so the hot spot counts; it is set one pixel
        // below the glyph's origin.
        ICONINFO info{FALSE, static_cast<DWORD>(FOrigin.X), static_cast<DWORD>(FOrigin.Y + 1), mask.get(), color.get()};
        // CreateIconIndirect copies both bitmaps, so their handles may go when this returns.
        return TCursorHandle(CreateIconIndirect(&info));
    }

private:
    TRect Square() const { return {0, 0, FSide, FSide}; }

    void LayOut(int shadow) {
        TTextBox ink{0, 0, OpenTextEdge, OpenTextEdge};
        std::vector<TQFCharPos> positions;
        // Draws nothing and only measures `ink`, whose left and top are negative where the glyph
        // reaches past its origin.
        FFont.RenderText({&FGlyph, 1}, positions, ink, OutlineFlags | tfNoDraw | tfMeasureInk);
        // An ink left of -1.3 gives 2 pixels, and a shadow adds one more.
        FOrigin = {CoveringPixels(-ink.Left) + shadow, CoveringPixels(-ink.Top) + shadow};
        const int extent = std::max(CoveringPixels(ink.Right) + FOrigin.X, CoveringPixels(ink.Bottom) + FOrigin.Y);
        // An extent of 30 rounds up to a side of 32, or with the shadow's 4 more to 48.
        FSide = std::clamp((extent + ShadowRoom * shadow + SideStep - 1) / SideStep * SideStep, SideStep, LargestSide);

        FDIB.reset(GetTempDIB(FSide, FSide, false));
        // Drawing blends with what is there, so the bitmap must start fully transparent.
        for (int y = 0; y < FSide; ++y)
            std::fill_n(reinterpret_cast<TPixel*>(FDIB->ScanLine(y)), FSide, 0);
    }

    // Two faint copies, one in place and one shifted, overlap and are then blurred twice; the
    // crisp glyph must come later, or it would be blurred too.
    void DrawShadow() {
        Draw({}, OutlineFlags, Black, ShadowOpacity);
        Draw(ShadowDrop, OutlineFlags, Black, ShadowOpacity);
        for (int pass = 0; pass < 2; ++pass)
            FDIB->BlurRect(Square(), {3, 3}, {1, 1});
    }

    void Draw(TPoint shift, TTextFlags flags, TPixel color, int opacity) {
        const TPoint at = FOrigin + shift;
        const TTextBox box{double(at.X), double(at.Y), double(FSide + shift.X), double(FSide + shift.Y)};
        DrawQuickText(*FDIB, FFont, {&FGlyph, 1}, box, flags, color, opacity);
    }

    TQuickFont& FFont;
    wchar_t FGlyph;
    TPoint FOrigin;
    // After LayOut a multiple of 16, from 16 to 256.
    int FSide = 0;
    TTempDIB FDIB;
};

} // namespace

int CursorGlyphHeight(int cursorsPPI, TSize systemCursorSize) {
    const int side = cursorsPPI >= BasePPI ? cursorsPPI * StandardCursorSize / BasePPI
                                           : std::min(systemCursorSize.Width, systemCursorSize.Height);
    // The glyph takes half the cursor's side: 192 PPI gives a side of 64 and a glyph of 32, and 96
    // PPI gives 16.
    return std::clamp(side / 2, SmallestGlyph, LargestGlyph);
}

HCURSOR MakeGlyphCursor(wchar_t glyph, int index) {
    CreateTempDIBPool();
    TCursorHandle cursor = TCursorPicture(CursorFont(), glyph, SystemShowsCursorShadows()).ToCursor();
    // Here the caller comes to own the handle; otherwise the screen does, and the caller must not
    // destroy what it gets.
    if (index == NoCursorIndex)
        return cursor.release();
    // Read before the move below empties `cursor`.
    const HCURSOR handle = cursor.get();
    Screen().SetCursors(static_cast<TCursor>(index), std::move(cursor));
    return handle;
}

void BuildGlyphCursors() {
    // Without the font service every glyph would be blank; the standard cursors are better than invisible ones.
    if (!GlyphVault.AcquireFont)
        return;
    for (const TCursorGlyph& cursor : CursorGlyphs)
        MakeGlyphCursor(cursor.Glyph, cursor.Id);
    MakeGlyphCursor(InputDeviceType == MouseDevice ? MousePointerGlyph : TouchPointerGlyph, crDefault);
}

void ReleaseGlyphCursors() {
    // Without a font no cursor was drawn here, and the screen's table is left alone.
    if (!Font)
        return;
    for (const TCursorGlyph& cursor : CursorGlyphs)
        Screen().SetCursors(cursor.Id, nullptr);
    Font.reset();
}

} // namespace rb
