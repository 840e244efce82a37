/*
 * Paints the pixel-exact button looks, through GDI or straight into the bitmap. A table leads from
 * the style to its painter, which works from the outside in: the peel helpers draw an edge and
 * shrink the painter's own copy of the rectangle, and what is left gets the face. Two surface
 * classes offer the same calls for both ways of drawing, so the helpers and the orb are templates
 * written once. Because the rectangle shrinks along the way, the order of the peel calls decides
 * where a line lands.
 */
#include "graphics/frames/LegacyFrames.h"

#include "graphics/DispMetrics.h"
#include "graphics/frames/BevelSurfaces.h"
#include "runtime/Numbers.h"

namespace rb {
namespace {

// For painters that write to the bitmap directly, where the alpha of a colour is stored along with
// it.
TColorShades Opaque(const TColorShades& shades) {
    return {WithAlpha(shades.Color, 255), WithAlpha(shades.Darker, 255), WithAlpha(shades.Lighter, 255), shades.Shift};
}

// Each of these paints a part along the rectangle's edges, and takes that part off the rectangle.

template <typename Surface>
void PeelBevel(Surface& surface, TRect& rect, TColor topLeft, TColor bottomRight) {
    surface.Bevel(rect, topLeft, bottomRight);
    rect = Deflated(rect);
}

/// With a glint on the top-left pixel.
template <typename Surface>
void PeelOuterBevel(Surface& surface, TRect& rect, TColor topLeft, TColor bottomRight, TColor glint) {
    const TRect bevel = rect;
    PeelBevel(surface, rect, topLeft, bottomRight);
    // Tests the rectangle from before the peeling, since a thin one is used up by its own bevel
    // and would lose its glint.
    if (!RectIsEmpty(bevel))
        surface.Pixel(bevel.TopLeft(), glint);
}

/// With a glint on the bottom-right pixel.
template <typename Surface>
void PeelInnerBevel(Surface& surface, TRect& rect, TColor topLeft, TColor bottomRight, TColor glint) {
    const TRect bevel = rect;
    PeelBevel(surface, rect, topLeft, bottomRight);
    // The peeled rectangle's exclusive corner is the bevel's last pixel: a bevel from 0 to 10
    // leaves 1 to 9, and the pixel at 9, 9 belongs to the bevel.
    if (!RectIsEmpty(bevel))
        surface.Pixel(rect.BottomRight(), glint);
}

template <typename Surface>
void PeelTopLeft(Surface& surface, TRect& rect, TColor color) {
    if (RectIsEmpty(rect))
        return;
    // Both strips have one colour, so it does not matter that they overlap in the corner. Only the
    // left and top edges move in, which shifts the remaining face down and to the right.
    surface.Fill({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, color);
    surface.Fill({rect.Left, rect.Top, rect.Right, rect.Top + 1}, color);
    ++rect.Left;
    ++rect.Top;
}

template <typename Surface>
void PeelBottomRight(Surface& surface, TRect& rect, TColor color) {
    if (RectIsEmpty(rect))
        return;
    surface.Fill({rect.Right - 1, rect.Top, rect.Right, rect.Bottom - 1}, color);
    surface.Fill({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, color);
    --rect.Right;
    --rect.Bottom;
}

/// A bevel round a face that is lighter in its upper half.
template <typename Surface>
void PaintOrb(Surface& surface, TRect rect, const TColorShades& shades, bool down) {
    const TRect bounds = rect;
    // Counted from the full height, before anything is peeled off. With 21 rows this is 9: a
    // released face then spans rows 1 to 18, with 9 light rows, the middle row 10 and 8 dark rows.
    // Pressed, the face spans rows 1 to 19 and the middle row moves down to 11.
    int upperRows = Round((rect.Height() - 3) * 0.5);
    if (down) {
        PeelTopLeft(surface, rect, shades.Darker);
        PeelBottomRight(surface, rect, ShadedColor(shades, -0.72f));
        ++upperRows;
        if (RectIsEmpty(rect))
            return;
    } else {
        PeelOuterBevel(surface, rect, shades.Lighter, shades.Darker, ShadedColor(shades, 1.65f));
        if (rect.Left >= rect.Right)
            return;
        PeelInnerBevel(surface, rect, OpaqueBlack, ShadedColor(shades, 0.25f), ShadedColor(shades, 0.55f));
        // The face covers the black half of the inner bevel. Only a lack of width ends the look here: on a low
        // rectangle the face's middle row still covers the bevels.
        --rect.Left;
        if (rect.Left >= rect.Right)
            return;
        --rect.Top;
    }

    // On a rectangle without rows the middle row would fall above it.
    const auto fillRows = [&](int top, int bottom, TColor color) {
        TRect rows{rect.Left, top, rect.Right, bottom};
        // Clips to the rectangle as it was given, because the face's own rectangle may be empty or
        // inverted by now.
        ClipRectTo(rows, bounds);
        surface.Fill(rows, color);
    };
    const int middle = rect.Top + upperRows;
    fillRows(rect.Top, middle, ShiftColorLevel(shades.Color, down ? 4 : 5));
    fillRows(middle, middle + 1, ShiftColorLevel(shades.Color, -2));
    fillRows(middle + 1, rect.Bottom, ShiftColorLevel(shades.Color, -4));
}

void PaintOrb3D(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TGdiSurface surface(dib.Canvas());
    surface.BlackFrame(rect);
    // A released orb covers the top and left lines of the black frame, so that black stays on the
    // right and bottom only. A pressed one starts a pixel further in and leaves the whole frame
    // visible, which makes it seem to sink.
    const int sunk = down ? 1 : 0;
    PaintOrb(surface, {rect.Left + sunk, rect.Top + sunk, rect.Right - 1, rect.Bottom - 1}, shades, down);
}

void PaintOrbFlat2(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TDIBSurface surface(dib);
    PaintOrb(surface, rect, Opaque(shades), down);
}

// The released look that PaintOrbFlat and PaintOrbFlatOld share; they differ only when pressed.
void PaintReleasedOrbFlat(TGdiSurface& surface, TRect rect, const TColorShades& shades) {
    PeelOuterBevel(surface, rect, shades.Lighter, shades.Darker, ShadedColor(shades, 1.75f));
    PeelInnerBevel(surface, rect, ShadedColor(shades, -0.3f), ShadedColor(shades, 0.25f), ShadedColor(shades, 0.55f));
    surface.Fill(rect, shades.Color);
}

void PaintOrbFlat(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TGdiSurface surface(dib.Canvas());
    if (!down)
        return PaintReleasedOrbFlat(surface, rect, shades);
    // Pressed, a black line on the top and left pushes the face towards the bottom right, where it
    // gets a frame of its own.
    PeelTopLeft(surface, rect, OpaqueBlack);
    FrameAndFillGdi(dib.Canvas(), rect, shades.Darker & ColorRgbMask, shades.Color & ColorRgbMask);
}

void PaintOrbFlatOld(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TGdiSurface surface(dib.Canvas());
    if (!down)
        return PaintReleasedOrbFlat(surface, rect, shades);
    PeelTopLeft(surface, rect, shades.Darker);
    surface.Fill(rect, shades.Color);
}

void PaintOrbGradient(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TGdiSurface surface(dib.Canvas());
    // The alpha bits are taken off, since these colours go to GDI as plain RGB.
    const auto shade = [&](float factor) { return ShadedColor(shades, factor) & ColorRgbMask; };
    if (down) {
        PeelBevel(surface, rect, OpaqueBlack, OpaqueBlack);
        PeelTopLeft(surface, rect, shades.Darker);
        // The colour for the bottom row comes first in this call, so the factor rises from -0.5 at
        // the bottom to 0.5 at the top.
        VerticalShadeFill(dib.Canvas(), rect, shade(-0.5f), shade(0.5f));
    } else {
        // The black line goes on the right and bottom before the bevels, so a released button
        // seems to cast a shadow; a pressed one has black all round instead.
        PeelBottomRight(surface, rect, OpaqueBlack);
        PeelBevel(surface, rect, shades.Lighter, shades.Darker);
        PeelInnerBevel(surface, rect, shade(-0.3f), shade(0.25f), shade(0.5f));
        VerticalShadeFill(dib.Canvas(), rect, shade(-0.1f), shade(0.55f));
    }
}

void PaintRaised(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TGdiSurface surface(dib.Canvas());
    // Pressing only swaps the two bevel colours; the face keeps its place and colour.
    PeelBevel(surface, rect, down ? shades.Darker : shades.Lighter, down ? shades.Lighter : shades.Darker);
    surface.Fill(rect, shades.Color);
}

void PaintEngraved(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TGdiSurface surface(dib.Canvas());
    PeelBevel(surface, rect, shades.Darker, shades.Lighter);
    // The outer bevel looks sunken in both states. Released, a raised one inside it completes the
    // groove; pressed, a black line on the top and left takes its place.
    if (down)
        PeelTopLeft(surface, rect, OpaqueBlack);
    else
        PeelBevel(surface, rect, shades.Lighter, shades.Darker);
    surface.Fill(rect, shades.Color);
}

void PaintPlain(TDIB& dib, TRect rect, const TColorShades& shades, bool) {
    TDIBSurface(dib).Fill(rect, Opaque(shades).Color);
}

void PaintFlatBorder(TDIB& dib, TRect rect, const TColorShades& givenShades, bool down) {
    const TColorShades shades = Opaque(givenShades);
    const int line = MainMetrics.LineWidth;
    FrameRectThick(dib, rect, OpaqueBlack, FullAlpha, line);
    rect = Deflated(rect, line);
    if (RectIsEmpty(rect))
        return;
    // This bitmap routine takes its colours with red and blue swapped, unlike the surface classes
    // used for the pressed state below.
    if (!down)
        return dib.FrameAndFill(rect, SwapRedBlue(ShadedColor(shades, 1.4f)), SwapRedBlue(shades.Color), FullAlpha,
                                line);

    TDIBSurface surface(dib);
    // The face starts one line in from the top and left but runs to the right and bottom edges, so
    // a pressed button has its dark line on two sides only. The left strip begins below the top
    // one, so the two do not overlap.
    const TRect face = {rect.Left + line, rect.Top + line, rect.Right, rect.Bottom};
    surface.Fill(face, shades.Color);
    surface.Fill({rect.Left, rect.Top, rect.Right, face.Top}, shades.Darker);
    surface.Fill({rect.Left, face.Top, face.Left, rect.Bottom}, shades.Darker);
}

void PaintGlass(TDIB& dib, TRect rect, const TColorShades& shades, bool down) {
    TDIBSurface surface(dib);
    const TColor base = ShiftColorLevel(shades.Color, down ? 16 : 0);
    const int sunk = down ? -6 : 0;
    const int last = rect.Height() - 1;
    // Makes `height` fall from 1 on the first row to 0.375 on the last, whatever the number of
    // rows. The tint thereby goes from 16 levels below the base to 28 below it. A single row has
    // no slope, and 0 avoids the division by zero.
    const float perRow = last > 0 ? 1 / (static_cast<float>(last) * 0.8f) : 0;
    for (int row = 0; row <= last; ++row) {
        const float height = 1 - static_cast<float>(row) * perRow * 0.5f;
        const TColor tint = ShiftColorLevel(base, -Round((1 - height * height) * 14) - 16);
        const bool outermost = row == 0 || row == last;
        const bool second = row == 1 || row == last - 1;
        const TColor side = ShiftColorLevel(tint, sunk + (outermost ? 12 : 0) + 16);
        // Relative to the tint, the inner pixels of a tall released button are shifted by 18, -6
        // and -16 on the first three rows, by -18 further down, and by -8 and 16 on the last two.
        // On a low one the terms add up where the rows coincide.
        const int gleam = (outermost ? 34 : 0) + (second ? 10 : 0) + (row <= 2 ? 2 : 0);

        const int y = rect.Top + row;
        surface.Fill({rect.Left, y, rect.Left + 1, y + 1}, side);
        surface.Fill({rect.Right - 1, y, rect.Right, y + 1}, side);
        surface.Fill({rect.Left + 1, y, rect.Right - 1, y + 1}, ShiftColorLevel(tint, sunk + gleam - 18));
    }
}

void PaintGlass2(TDIB& dib, TRect rect, const TColorShades& shades, bool) {
    TGdiSurface surface(dib.Canvas());
    // Black on the bottom and right here meets black on the top and left of the inner bevel. The
    // look is the same in both states.
    PeelOuterBevel(surface, rect, ShadedColor(shades, 0.7f), OpaqueBlack, ShadedColor(shades, 2));
    PeelInnerBevel(surface, rect, OpaqueBlack, ShadedColor(shades, -0.7f), shades.Color);
    surface.Fill(rect, OpaqueBlack);
}

using TLegacyPainter = void (*)(TDIB& dib, TRect rect, const TColorShades& shades, bool down);

/// For the styles from FS_Orb3D on.
constexpr TLegacyPainter Painters[] = {
    PaintOrb3D,    PaintOrb3D, PaintOrbFlat,    PaintOrbFlat2, PaintOrbGradient, PaintRaised,
    PaintEngraved, PaintPlain, PaintFlatBorder, PaintGlass,    PaintGlass2,      PaintOrbFlatOld,
};
// Checks the number of painters but not their order: the table is indexed by style, so a style
// added or moved in the enumeration needs the same change here.
static_assert(std::size(Painters) == FS_OrbFlatOld - FS_Orb3D + 1);

} // namespace

void PaintLegacyFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades, bool down) {
    // The style test also guards the table index. Painters can count on a rectangle that is not
    // empty at the start, though their peeling may use it up.
    if (IsLegacyFrameStyle(style) && !RectIsEmpty(rect))
        Painters[style - FS_Orb3D](dib, rect, shades, down);
}

} // namespace rb
