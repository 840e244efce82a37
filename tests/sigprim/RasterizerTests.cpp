/*
 * Draws shapes through a vector engine into a 40 by 40 pixel buffer and checks single pixels, or
 * the painted area against plain geometry. The fixture starts each test with an empty buffer and
 * white fill and line colours. Drawing keeps the path, so a test can draw it again under other
 * settings, and NewPath or Reset drops it. Measuring wipes the buffer for the next drawing.
 */
#include "foundation/Primitives.h"
#include "graphics/paint/AggLibrary.h"
#include "runtime/System.h"

#include <gtest/gtest.h>
#include <numbers>

namespace rb {
namespace {

constexpr int Size = 40;
constexpr std::uint32_t White = 0xFFFFFFFF;
constexpr double Pi = std::numbers::pi;

class Rasterizer : public testing::Test {
protected:
    Rasterizer() {
        Engine->Attach(reinterpret_cast<std::uint8_t*>(Pixels.data()), Size, Size, Size * 4);
        Engine->SetFillColor(White);
        Engine->SetLineColor(White);
    }

    std::uint32_t& At(int x, int y) { return Pixels[y * Size + x]; }

    /// The area painted so far, in pixels. Wipes the picture.
    double TakeArea() {
        // Only alpha counts: an opaque pixel adds exactly 1, so shapes with whole-pixel edges can
        // be compared without a tolerance.
        double area = 0;
        for (std::uint32_t& pixel : Pixels)
            area += (std::exchange(pixel, 0) >> 24) / 255.0;
        return area;
    }

    double AreaOf(TDrawPath what) {
        Engine->DrawPath(what);
        return TakeArea();
    }

    void AddSquare(double low, double high, bool clockwise = true) {
        Engine->MoveTo(low, low);
        Engine->LineTo(clockwise ? high : low, clockwise ? low : high);
        Engine->LineTo(high, high);
        Engine->LineTo(clockwise ? low : high, clockwise ? high : low);
        Engine->ClosePath();
    }

    // Runs from the right through the bottom, which with y growing downwards is the same winding
    // as a clockwise AddSquare.
    void AddCircle(double r) {
        const double c = Size / 2.0, k = 0.5519 * r;
        Engine->MoveTo(c + r, c);
        Engine->CubicTo(c + r, c + k, c + k, c + r, c, c + r);
        Engine->CubicTo(c - k, c + r, c - r, c + k, c - r, c);
        Engine->CubicTo(c - r, c - k, c - k, c - r, c, c - r);
        Engine->CubicTo(c + k, c - r, c + r, c - k, c + r, c);
        Engine->ClosePath();
    }

    // The engine paints here by address, so never resize it. Being declared first, it also
    // outlives the engine.
    std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(Size * Size);
    TVectorEnginePtr Engine{FindExport<TAggCreateInstance>(GetIppLibraryHandle(), "AggCreateInstance")(nullptr)};
};

TEST_F(Rasterizer, ColoursHaveRedLowAndArePremultipliedByCoverage) {
    At(3, 1) = 0xFF0000FF;
    Engine->SetFillColor(0xFF0000FF);
    // Columns 0 and 3 are half covered. Over nothing, red leaves 0x80 in both alpha and red; over
    // opaque blue it mixes to 0x80 red and 0x7F blue.
    Engine->Rectangle(0.5, 1, 3.5, 2);
    EXPECT_EQ(At(0, 1), 0x80800000U);
    EXPECT_EQ(At(1, 1), 0xFFFF0000U);
    EXPECT_EQ(At(3, 1), 0xFF80007FU);
    Engine->SetFillColor(0x4000FF00);
    Engine->Rectangle(1, 0, 2, 2);
    EXPECT_EQ(At(1, 0), 0x40004000U);
    EXPECT_EQ(At(1, 1), 0xFFBF4000U);
}

TEST_F(Rasterizer, TranslationMovesShapesButNotTheClipBox) {
    // Row 0 is now the last in memory. The width exceeds what a row holds, and the ten columns
    // expected below, 30 to 39, require painting to end with the row.
    Engine->Attach(reinterpret_cast<std::uint8_t*>(&At(0, Size - 1)), 1000, Size, -Size * 4);
    Engine->SetClipBox(30, -5, 1000, 3);
    Engine->Translate(10, 0);
    Engine->Translate(0, 1);
    Engine->Rectangle(0, 0, 1e300, 1e300);
    EXPECT_EQ(At(30, Size - 2), White) << "rows run upwards";
    EXPECT_EQ(TakeArea(), 10 * 2);
    Engine->ResetTransform();
    EXPECT_EQ(AreaOf(TDrawPath::Fill), 10 * 3);
}

TEST_F(Rasterizer, CurvesEncloseTheirTrueAreaAndHolesGoByWinding) {
    AddCircle(15);
    EXPECT_NEAR(AreaOf(TDrawPath::Fill), Pi * 15 * 15, 1);
    AddSquare(15, 25, true);
    EXPECT_NEAR(AreaOf(TDrawPath::Fill), Pi * 15 * 15, 1);

    Engine->NewPath();
    Engine->MoveTo(5, 5);
    // Runs against the square's winding, so the square becomes a hole. The curve peaks 30 below
    // its chord, halfway to the control point, and fills two thirds of that 30 by 30 box.
    Engine->QuadraticTo(20, 65, 35, 5);
    AddSquare(18, 22, true);
    EXPECT_NEAR(AreaOf(TDrawPath::Fill), 30 * 30 * 2 / 3 - 4 * 4, 1);
}

TEST_F(Rasterizer, CentredStrokesTurnAndEndAsTheModeSays) {
    Engine->SetLineWidth(4);
    AddSquare(10, 30);
    EXPECT_NEAR(AreaOf(TDrawPath::Stroke), 24 * 24 - 16 * 16 - (4 - Pi) * 2 * 2, 0.3);
    Engine->SetDrawingMode(TDrawingMode::Miter);
    EXPECT_EQ(AreaOf(TDrawPath::Stroke), 24 * 24 - 16 * 16);

    Engine->NewPath();
    Engine->MoveTo(10, 10);
    Engine->LineTo(30, 10);
    // A repeated point must not disturb the corner. The two 20 by 4 bars overlap by 2 by 2, and
    // the miter adds the same again.
    Engine->LineTo(30, 10);
    Engine->LineTo(30, 30);
    EXPECT_EQ(AreaOf(TDrawPath::Stroke), 40 * 4);
    Engine->SetDrawingMode(TDrawingMode::Round);
    EXPECT_NEAR(AreaOf(TDrawPath::Stroke), 40 * 4 - (4 - Pi) + Pi * 2 * 2, 0.3);
}

TEST_F(Rasterizer, AStrokePairIsABandRoundEitherWinding) {
    // The offset places the outer edge and the width runs inwards from it: 2 and 3 turn a side of
    // 20 into 24 outside and 18 inside. Width 30 leaves no hole; offset -11 leaves nothing at all.
    const struct {
        double Offset, Width, Area;
    } cases[] = {
        {2, 3, 24 * 24 - 18 * 18}, {2, 2, 24 * 24 - 20 * 20},          {-1, 2, 18 * 18 - 14 * 14},
        {1, 30, 22 * 22},          {-3, StrokeWholeInterior, 14 * 14}, {-11, StrokeWholeInterior, 0},
    };
    Engine->SetDrawingMode(TDrawingMode::Miter);
    for (const bool clockwise : {true, false}) {
        for (const auto& test : cases) {
            Engine->Reset();
            AddSquare(10, 30, clockwise);
            Engine->SetStrokePair(test.Offset, test.Width);
            EXPECT_EQ(AreaOf(TDrawPath::Stroke), test.Area) << test.Offset << ", " << test.Width;
        }
    }

    Engine->NewPath();
    AddCircle(12);
    Engine->SetStrokePair(1.5, 4);
    EXPECT_NEAR(AreaOf(TDrawPath::Stroke), Pi * (13.5 * 13.5 - 9.5 * 9.5), 0.5);
}

TEST_F(Rasterizer, ABandDeeperThanTheCornersRadiusLeavesASquareHole) {
    Engine->MoveTo(10, 10);
    Engine->LineTo(28, 10);
    Engine->QuadraticTo(30, 10, 30, 12);
    Engine->LineTo(30, 30);
    Engine->LineTo(10, 30);
    Engine->ClosePath();
    Engine->SetStrokePair(0, 5);
    // The curve cuts off a third of the corner's triangle, whose area is 2.
    EXPECT_NEAR(AreaOf(TDrawPath::Stroke), 20 * 20 - 10 * 10 - 2.0 / 3, 0.2);
}

TEST_F(Rasterizer, TheFillLiesOverTheStroke) {
    Engine->SetFillColor(0xFF00FF00);
    Engine->SetLineWidth(4);
    AddSquare(10, 30);
    Engine->DrawPath(TDrawPath::Both);
    EXPECT_EQ(At(9, 20), White);
    EXPECT_EQ(At(10, 20), 0xFF00FF00U);
}

TEST_F(Rasterizer, GradientsRunThroughTheTableInPathCoordinates) {
    Engine->Translate(4, 0);
    Engine->LinearGradient(0.5, 0, 17.5, 0, TPaintTarget::Fill);
    TGradientEntry* const table = Engine->GradientTable(TPaintTarget::Fill);
    for (int i = 0; i < GradientTableSize; ++i)
        table[i] = {static_cast<std::int16_t>(i * 128), -500, 32767, 255 * 128};
    const auto entry = [](std::uint32_t index) { return 0xFF0000FF | index << 16; };

    Engine->Rectangle(-4, 0, Size, Size);
    // The centre of pixel x lies x - 4 past the gradient's start, and 255 steps over 17 pixels
    // make 15 a pixel, clamped at both ends.
    for (int x = 0; x < Size; ++x)
        EXPECT_EQ(At(x, 7), entry(std::clamp((x - 4) * 15, 0, 255))) << x;

    // The radius is 5 vertically and 5 * 3 = 15 horizontally, so 1 pixel up and 3 pixels sideways
    // both give entry 255 / 5 = 51.
    Engine->RadialGradient(10.5, 10.5, 5, 3, TPaintTarget::Fill);
    Engine->DrawPath(TDrawPath::Fill);
    EXPECT_EQ(At(14, 10), entry(0));
    EXPECT_EQ(At(14, 9), entry(51));
    EXPECT_EQ(At(17, 10), entry(51));
    EXPECT_EQ(At(14, 30), entry(255));

    Engine->SetLineWidth(2);
    Engine->DrawPath(TDrawPath::Stroke);
    EXPECT_EQ(At(20, 0), White) << "the line has a paint of its own";
}

TEST_F(Rasterizer, HitTestIgnoresClipAndTranslation) {
    Engine->SetClipBox(0, 0, 1, 1);
    Engine->Translate(100, 100);
    AddSquare(-10.25, 60);
    AddSquare(10, 20, false);
    // Partial coverage is enough: the shape reaches only a quarter of the way into pixel -11.
    EXPECT_TRUE(Engine->HitTest(-11, 59));
    EXPECT_FALSE(Engine->HitTest(-12, 59));
    EXPECT_FALSE(Engine->HitTest(0, 60));
    EXPECT_FALSE(Engine->HitTest(15, 15));
    EXPECT_FALSE(Engine->HitTest(NAN, 0));
}

TEST_F(Rasterizer, NumbersThatAreNotFiniteDrawNothing) {
    for (const double bad : {double{NAN}, double{INFINITY}}) {
        const std::function<void()> spoilers[] = {
            [&] { Engine->LineTo(5, bad); },        [&] { Engine->CubicTo(bad, 0, 1, 1, 2, 2); },
            [&] { Engine->Translate(-bad, 0); },    [&] { Engine->SetLineWidth(bad); },
            [&] { Engine->SetStrokePair(bad, 1); }, [&] { Engine->LinearGradient(0, 0, bad, 0, TPaintTarget::Line); },
        };
        for (const auto& spoil : spoilers) {
            Engine->Reset();
            Engine->ResetTransform();
            Engine->SetLineColor(White);
            // Opaque entries, so that a gradient wrongly drawn would show. With transparent ones
            // the area would be 0 either way.
            std::fill_n(Engine->GradientTable(TPaintTarget::Line), GradientTableSize, TGradientEntry{0, 0, 0, 32767});
            AddSquare(10, 30);
            EXPECT_GT(AreaOf(TDrawPath::Stroke), 0);
            spoil();
            EXPECT_EQ(AreaOf(TDrawPath::Stroke), 0) << "spoiler " << &spoil - spoilers;
        }
    }
}

} // namespace
} // namespace rb
