#pragma once

#include "graphics/bitmap/DIB.h"
#include "graphics/text/QuickText.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace rb {

constexpr TPixel White = 0xFFFFFFFF;

inline void PrintTo(const TTextBox& box, std::ostream* out) {
    *out << '(' << box.Left << ", " << box.Top << ", " << box.Right << ", " << box.Bottom << ')';
}

/// A transparent bitmap on which tests draw text and then look for its ink.
class TTextSheet {
public:
    explicit TTextSheet(int width = 300, int height = 100)
        : FBitmap(width, height, 32, true), FPixels(reinterpret_cast<TPixel*>(FBitmap.Bits()), width * height) {
        Fill(0);
    }

    TDIB& Bitmap() { return FBitmap; }
    std::vector<TPixel> Pixels() const { return {FPixels.begin(), FPixels.end()}; }
    void Fill(TPixel color) { std::ranges::fill(FPixels, color); }

    /// On a sheet that is wiped first.
    TTextBox Draw(const TQuickFont& font, std::wstring_view text, const TTextBox& box, TTextFlags flags = 0,
                  int alpha = OpaqueText) {
        Fill(0);
        return DrawQuickText(FBitmap, font, text, box, flags, White, alpha);
    }

    /// The rectangle round all pixels that are not transparent; all zeros when there is none.
    TRect Ink() const {
        std::optional<TRect> ink;
        for (int i = 0; i < std::ssize(FPixels); ++i) {
            if (FPixels[i] == 0)
                continue;
            const int x = i % FBitmap.Width(), y = i / FBitmap.Width();
            const TRect r = ink.value_or(TRect{x, y, x, y});
            ink = {std::min(r.Left, x), r.Top, std::max(r.Right, x + 1), y + 1};
        }
        return ink.value_or(TRect{});
    }

    /// How many opaque pixels the ink would make.
    double InkAmount() const {
        double amount = 0;
        for (const TPixel pixel : FPixels)
            amount += AlphaOf(pixel) / 255.0;
        return amount;
    }

private:
    TDIB FBitmap;
    std::span<TPixel> FPixels;
};

inline testing::AssertionResult LiesWithin(const TRect& ink, const TTextBox& box) {
    if (ink.Width() > 0 && ink.Left >= std::floor(box.Left) && ink.Top >= std::floor(box.Top) &&
        ink.Right <= std::ceil(box.Right) && ink.Bottom <= std::ceil(box.Bottom))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(ink) << " is not in " << testing::PrintToString(box);
}

} // namespace rb
