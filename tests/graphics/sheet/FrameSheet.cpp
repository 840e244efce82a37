// Draws the contact sheet of every frame, corner and border style, as docs/ shows it:
//
//     scripts/build frame_sheet && scripts/wine build/bin/frame_sheet.exe 96 docs/frames-96.png

#include "graphics/bitmap/DIB.h"
#include "graphics/frames/BevelSurfaces.h"
#include "graphics/frames/BtnFrameParams.h"
#include "graphics/frames/LegacyFrames.h"
#include "graphics/frames/QuickBorders.h"
#include "runtime/Startup.h"

#include <cstdio>
#include <functional>

namespace rb {

// wmain hands these layers to TStartup before it draws anything.
std::span<const TLayer> ProgramLayers();

namespace {

// clang-format off
constexpr const wchar_t* FrameNames[FrameStyleCount] = {
    L"Bitmap", L"Transparent", L"Orb3D", L"Orb3D2", L"OrbFlat", L"OrbFlat2", L"OrbGradient", L"Raised", L"Engraved",
    L"Plain", L"FlatBorder", L"Glass", L"Glass2", L"OrbFlatOld", L"VectorTransparent", L"Sober", L"SoberCombo",
    L"SoberDarkBottom", L"SoberFlat", L"SoberLight", L"SoberLightFill", L"SoberGlass", L"SoberPlain", L"Pad",
    L"TitleBar", L"DigiWheel", L"SoberSunken", L"SoberOutline", L"SoberOutlineColor", L"SoberOutlineTransparent",
    L"SoberOutlineSwitch", L"SoberOutlineFill", L"SoberPlainFadeIn", L"Channel", L"PanelTab", L"DistinctArrow",
    L"ColorBtn", L"Pad2Color",
};
// The array index is cast to TBtnCornerStyle, so the names must keep the order of that enum. The
// text counts beyond the caption: PaintCornerStyle narrows the frame for a name that ends in _V.
constexpr const wchar_t* CornerNames[CornerStyleCount] = {
    L"Square", L"Rounded_Light", L"Rounded_Medium", L"Rounded_Full", L"Rounded_Full_MoreRoom", L"Rounded_Full_H",
    L"Rounded_Full_V", L"Rounded_Rel_Light", L"Balloon_Light", L"Balloon_Medium", L"Balloon_Full", L"CRT", L"Pad_Soft",
    L"Pad_Light", L"Pad_Medium", L"Pad_Full", L"Pad_Cut", L"Bulge_H", L"Bulge_V", L"Drop_H", L"Drop_V", L"Bean",
    L"Bean_H", L"Bean_V", L"Bean_Alt_H", L"Cushion_Light_H", L"Cushion_Medium_H", L"Drop_In_H", L"Arrow_In_H",
    L"Arrow_In_V", L"Arrow_Out_H", L"Arrow_Out_V", L"Skew_H", L"Skew_V", L"AltSkew_H", L"AltSkew_V", L"SharpSkew_H",
    L"SharpSkew_V",
};
constexpr const wchar_t* BorderNames[BorderStyleCount] = {
    L"None", L"Unknown", L"Raised", L"Rounded", L"Black", L"Single", L"FlatSingle", L"OpaqueSingle", L"MiterSingle",
    L"OpaqueMiterSingle", L"ColorSingle", L"ColorMiterSingle", L"RoomSingle", L"Double", L"FlatDouble", L"OpaqueDouble",
    L"MiterDouble", L"ColorDouble", L"OutlineDouble", L"OpaqueDoubleAlt",
};
// clang-format on

constexpr TColor Paper = 0xA8A098;
// Fills the vector frames and, through ShadesOf, the legacy ones, so both kinds show the same
// face.
constexpr TColor Face = 0x9A8468;
constexpr TColor Accent = 0x3C8CE6;
constexpr int ShadeAmount = 86;

// In 96-PPI units. Each cell holds two samples and a caption.
constexpr int Columns = 8;
// Must hold the rows of all sections together, each rounded up to whole rows: 38 frame names take
// 5 rows of 8, 38 corner names 5 and 20 border names 3, which makes 13. A section that outgrows
// its rows needs a higher number here, or the bitmap is too short.
constexpr int Rows = 13;
// The number of AddSection calls in the constructor, each of which uses up one HeadingHeight.
constexpr int Sections = 3;
constexpr int Margin = 12;
constexpr int HeadingHeight = 28;
// Two samples reach 68 + 62 = 130 across, which leaves a gap of 14. A sample and its caption reach
// 36 + 2 + 10 = 48 down, which leaves 12.
constexpr TSize Cell = {144, 60};
constexpr TSize Sample = {62, 36};
constexpr int SamplePitch = 68;

// Layout is reckoned in 96-PPI units and scaled only when something is drawn, whereas the bitmap
// and the painters work in device pixels.
class TFrameSheet {
public:
    // Does all the drawing. The bitmap's size is fixed before the first section is laid out, so it
    // depends on the constants above and on the PPI that MainMetrics has at that moment.
    TFrameSheet()
        : FDib(Scaled(Columns * Cell.Width + Margin), Scaled(Rows * Cell.Height + Sections * HeadingHeight + Margin),
               32, false) {
        // The paper goes down first with full alpha, so the samples and captions are drawn over an
        // opaque ground.
        FillRectAlpha(FDib, FDib.BoundsRect(), SwapRedBlue(WithAlpha(Paper, 255)), FullAlpha);
        // The sections stack downwards in the order of these calls, since each moves FTop on.
        AddSection(L"Frame styles (FS_), released and pressed", FrameNames, &TFrameSheet::PaintFrameStyle);
        AddSection(L"Corner styles (BC_), on all corners and on some", CornerNames, &TFrameSheet::PaintCornerStyle);
        AddSection(L"Border styles (bs), vector and pixel-exact", BorderNames, &TFrameSheet::PaintBorderStyle);
    }

    void Save(const std::wstring& fileName) const { FDib.SaveToFile(fileName); }

private:
    using TSamplePainter = void (TFrameSheet::*)(int style, bool second);

    static int Scaled(int length) { return MainMetrics.Scaled(static_cast<float>(length)); }
    // Lies at the origin for every sample; AddSection moves the origin instead of the rectangle.
    static TRect SampleRect() { return {0, 0, Scaled(Sample.Width), Scaled(Sample.Height)}; }

    // The common starting point of the vector samples. Each painter changes only what its section
    // is about.
    static TBtnFrameParams SoberFrame() {
        TBtnFrameParams frame{.Color = Face, .BackColor = Paper, .BorderEx = {bsxSingle}, .Metrics = &MainMetrics};
        frame.SetRect(SampleRect());
        SetCornerStyles(frame.Corners, BC_Rounded_Medium);
        return frame;
    }

    static TColorShades ShadesOf(TColor color) {
        TColorShades shades;
        SetColorShades(shades, color, ShadeAmount);
        return shades;
    }

    void PaintFrameStyle(int style, bool pressed) {
        TBtnFrameParams frame = SoberFrame();
        frame.Style = static_cast<TBtnFrameStyle>(style);
        frame.Mix = frame.Level = pressed ? 1 : 0;
        frame.ExtraColor = Accent;
        if (frame.Style == FS_SoberOutlineFill)
            frame.BackColor = Accent;
        // Legacy styles take shades and a rectangle instead of the frame, so the corners,
        // ExtraColor and Mix set above have no effect on them.
        if (IsVectorFrameStyle(frame.Style))
            frame.PaintVector(FDib);
        else
            PaintLegacyFrame(frame.Style, FDib, SampleRect(), ShadesOf(Face), pressed);
    }

    /// A vertical style goes on an upright frame. Skews span a whole side, so they never go on neighbouring corners.
    void PaintCornerStyle(int index, bool some) {
        const auto style = static_cast<TBtnCornerStyle>(index);
        const bool upright = std::wstring_view(CornerNames[index]).ends_with(L"_V");
        TBtnFrameParams frame = SoberFrame();
        // Takes 20 units off both sides, so a sample of 62 by 36 becomes one of 22 by 36, higher
        // than wide.
        if (upright) {
            frame.Left += static_cast<float>(Scaled(20));
            frame.Right -= static_cast<float>(Scaled(20));
        }

        // Relies on the enum's order: BC_Skew_H and whatever follows it are taken for skews. They
        // go on the first and third corners, which are opposite each other, or on the first alone.
        if (style >= BC_Skew_H)
            frame.Corners = {style, BC_Square, some ? BC_Square : style, BC_Square};
        else if (some)
            frame.Corners = {style, upright ? style : BC_Square, BC_Square, upright ? BC_Square : style};
        else
            SetCornerStyles(frame.Corners, style);
        frame.PaintVector(FDib);
    }

    void PaintBorderStyle(int index, bool pixelExact) {
        const auto style = static_cast<TQuickBorderStyle>(index);
        if (pixelExact) {
            // The face is shrunk by the border's thickness, so the border drawn next surrounds it
            // instead of covering its edge.
            PaintLegacyFrame(FS_Plain, FDib, Deflated(SampleRect(), BorderThicknessOf(style)), ShadesOf(Face), false);
            PaintQuickBorderDIB(style, FDib, SampleRect(), ShadesOf(Paper));
        } else {
            TBtnFrameParams frame = SoberFrame();
            frame.BorderEx = BorderStyleToEx(style);
            // With the right corners square and the left ones still rounded, one sample shows how
            // the border takes both.
            frame.Corners[CornerTopRight] = frame.Corners[CornerBottomRight] = BC_Square;
            frame.PaintVector(FDib);
        }
    }

    void AddSection(std::wstring_view heading, std::span<const wchar_t* const> names, TSamplePainter paint) {
        Write({Margin, FTop + 7}, heading, 14);
        FTop += HeadingHeight;
        const auto count = static_cast<int>(names.size());
        for (int index = 0; index < count; ++index) {
            // Fills the rows from left to right: index 10 is column 2 of row 1, at X = 12 + 2 *
            // 144 = 300 and Y = FTop + 60.
            const TPoint cell = {Margin + index % Columns * Cell.Width, FTop + index / Columns * Cell.Height};
            Write({cell.X, cell.Y + Sample.Height + 2}, names[index], 10);
            for (const bool second : {false, true}) {
                // Scales the sum and not its parts, so rounding errors don't add up across the
                // sheet.
                const TPoint origin = {Scaled(cell.X + (second ? SamplePitch : 0)), Scaled(cell.Y)};
                MoveOrigin(origin.X, origin.Y);
                std::invoke(paint, this, index, second);
                // Offsets accumulate, so each move must be undone before the next sample or
                // caption is placed.
                MoveOrigin(-origin.X, -origin.Y);
            }
        }
        // Rounds up to whole rows: 20 names give (20 + 7) / 8 = 3 rows, or 180 units.
        FTop += (count + Columns - 1) / Columns * Cell.Height;
    }

    // Painters reach the bitmap directly or through GDI, so both origins must move together. GDI's
    // window origin goes the opposite way: at -dx, logical 0 lands on device dx.
    void MoveOrigin(int dx, int dy) {
        FDib.OffsetOrigin(dx, dy);
        OffsetWindowOrgEx(FDib.MemoryDC(), -dx, -dy, nullptr);
    }

    // Takes unscaled units from the sheet's corner, so it must be called while the origin isn't
    // moved.
    void Write(TPoint at, std::wstring_view text, int height) {
        // A negative height asks GDI for the height of the characters, without the internal
        // leading.
        FDib.Canvas().Font().SetHeight(-Scaled(height));
        FDib.Canvas().TextOut(Scaled(at.X), Scaled(at.Y), text);
        // GDI may batch its calls; the flush finishes the text before the pixels are touched
        // directly.
        GdiFlush();
    }

    TDIB FDib;
    // The top of the next section in 96-PPI units. It ends at 3 * 28 + 13 * 60 = 864, and the
    // bitmap adds a margin of 12.
    int FTop = 0;
};

} // namespace
} // namespace rb

// Returns 0 when the sheet is saved, 1 after an exception and 2 for a wrong number of arguments.
// The handler belongs to the whole function, so startup has already been destroyed when the
// message is printed.
int wmain(int argc, wchar_t** argv) try {
    if (argc != 3) {
        std::fputs("usage: frame_sheet <pixels per inch> <file.png>\n", stderr);
        return 2;
    }
    const rb::TStartup startup(rb::ProgramLayers());
    // Must come before the sheet is built, because the constructor scales everything with
    // MainMetrics.
    rb::MainMetrics.SetPPI(_wtoi(argv[1]));
    rb::TFrameSheet().Save(argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
