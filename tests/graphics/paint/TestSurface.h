#pragma once

#include "foundation/Rects.h"
#include "graphics/bitmap/DIB.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace rb {

constexpr TPixel Black = 0;
constexpr TPixel White = 0xFFFFFFFF;

/// A pixel whose four bytes all have that level.
constexpr TPixel Grey(int level) {
    return static_cast<TPixel>(level) * 0x01010101;
}

/// A bitmap with a moved origin whose clip is (0, 0, width, height). The clip lies in a margin, and the test fails
/// when anything has touched that.
class TTestSurface : public TDIB {
public:
    TTestSurface(int width, int height, TPixel background = Black, int bitCount = 32)
        : TDIB(width + 2 * MarginX, height + 2 * MarginY, bitCount, false), FArea{0, 0, width, height} {
        OffsetOrigin(MarginX, MarginY);
        SetClipRect(FArea);
        SetWindowOrgEx(MemoryDC(), -MarginX, -MarginY, nullptr);
        ForEachPixel(StorageRect(), [&](TPoint p) { SetPixel(p.X, p.Y, Inside(p) ? background : MarginColor); });
    }

    ~TTestSurface() override {
        int touched = 0;
        ForEachPixel(StorageRect(), [&](TPoint p) { touched += !Inside(p) && GetPixel(p.X, p.Y) != MarginColor; });
        EXPECT_EQ(touched, 0) << "pixels outside the clip have changed";
    }

    const TRect& Area() const { return FArea; }

    /// The low byte of the pixel: the level of a grey.
    int Level(int x, int y) const { return ColorByte(GetPixel(x, y), 0); }

    std::vector<int> RowLevels(int y, int from, int to) const {
        std::vector<int> levels;
        for (int x = from; x < to; ++x)
            levels.push_back(Level(x, y));
        return levels;
    }

    std::vector<TPixel> Pixels(const TRect& rect) const {
        std::vector<TPixel> pixels;
        ForEachPixel(rect, [&](TPoint p) { pixels.push_back(GetPixel(p.X, p.Y)); });
        return pixels;
    }

    /// The rows as text, parted by '|': for each pixel the letter of its level, or '?' for a level without one.
    std::string Picture(std::initializer_list<std::pair<char, int>> legend) const {
        std::string picture;
        ForEachPixel(FArea, [&](TPoint p) {
            if (p.X == 0 && p.Y > 0)
                picture += '|';
            const auto* entry = std::ranges::find(legend, Level(p.X, p.Y), &std::pair<char, int>::second);
            picture += entry != legend.end() ? entry->first : '?';
        });
        return picture;
    }

private:
    static constexpr int MarginX = 7;
    static constexpr int MarginY = 5;
    static constexpr TPixel MarginColor = 0x00A55A3C;

    template <typename Visit>
    static void ForEachPixel(const TRect& rect, Visit visit) {
        GdiFlush();
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            for (int x = rect.Left; x < rect.Right; ++x)
                visit(TPoint{x, y});
        }
    }

    bool Inside(TPoint p) const { return RectContainsPoint(FArea, p); }

    TRect FArea;
};

} // namespace rb
