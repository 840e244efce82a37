/*
 * Checks how a wanted density becomes the scale factors used for lengths and lines, and how the
 * densities and look settings are gathered at start-up. The first tests work on metrics built by
 * At, the next on a pure table of inputs and results. The last one replaces registry values and
 * system functions, then follows the calls that a subscribed toolkit receives.
 */
#include "foundation/NewerApis.h"
#include "graphics/DisplaySetup.h"
#include "runtime/Scope.h"
#include "support/PrivateRegistry.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TDispMetrics At(int ppi, int truePPI = BasePPI) {
    TDispMetrics metrics;
    metrics.SetPPI(ppi, truePPI);
    return metrics;
}

// Densities snap to steps of 24 up to 192 and of 48 above, within 96 to 384. A value halfway goes
// to the even multiple: 108 falls to 96, while 132 rises to 144.
TEST(DispMetrics, QuantisesTheDensityAndDerivesLineWidths) {
    const struct {
        int From, To, PPI, Line, ThinLine;
    } bands[] = {
        {0, 108, 96, 1, 1},    {109, 131, 120, 1, 1}, {132, 156, 144, 1, 1},
        {157, 179, 168, 1, 1}, {180, 216, 192, 2, 1}, {217, 263, 240, 2, 1},
        {264, 312, 288, 3, 1}, {313, 359, 336, 3, 1}, {360, 500, 384, 4, 2},
    };
    for (const auto& band : bands) {
        // Testing both ends of a band pins the exact density at which the next one starts.
        for (const int ppi : {band.From, band.To}) {
            const TDispMetrics m = At(ppi);
            EXPECT_EQ(std::tuple(m.PPI, m.Scale, m.IntScale, m.LineWidth, m.ThinLineWidth),
                      std::tuple(band.PPI, band.PPI / 96.0f, band.PPI / 96, band.Line, band.ThinLine))
                << ppi;
        }
    }

    // With these flags lines grow half as fast as lengths: 288 is 3 times 96 but gives LineScale
    // 1.5, and a width of 1. At 144 the half would be 0.75, so 1 is the lower limit.
    const TScopedValue halfLines(PPIFlags, 0);
    EXPECT_EQ(At(144).LineScale, 1);
    EXPECT_EQ(std::tuple(At(288).LineScale, At(288).LineWidth, At(288).HalfLineScale), std::tuple(1.5f, 1, 1.0f));
}

TEST(DispMetrics, WholeLengthsRoundDown) {
    EXPECT_EQ(At(120).Scaled(3), 3);
    EXPECT_EQ(At(120).Scaled(4), 5);
    // Rounding goes towards minus infinity, not towards zero, so -1.5 becomes -2.
    EXPECT_EQ(At(96).Scaled(-1.5f), -2);
    EXPECT_EQ(At(192).InvScaledF(5), 2.5f);
    const TDispMetrics dense = At(96, 150);
    // 2 * 150 / 96 is 3.125, rounded down. The true density changes this value but not Scaled.
    EXPECT_EQ(TrueTwoPixels, 3);
    EXPECT_EQ(dense.TrueScaledF(1), 1.5625f);
    EXPECT_EQ(dense.Scaled(2), 2);
}

// A wanted value below 96 counts as unset, so 95 in the third place takes the first result, 202.
// The fourth goes to the nearest multiple of 96: 143 gives 96 and 400 gives 384. The fifth has no
// such cap and keeps 500.
TEST(DisplaySetup, FillsInAndLimitsDensities) {
    const struct {
        TScreenPPIs Wanted;
        TDisplayFacts Display;
        TScreenPPIs Result;
    } cases[] = {
        {{}, {144, 2160, 0}, {144, 144, 144, 192, 144}},
        {{}, {72, 1080, 110}, {96, 96, 96, 96, 110}},
        {{300, 120, 95, 143, 500}, {96, 1080, 110}, {202, 120, 202, 96, 500}},
        {{96, 400, 0, 400, 0}, {144, 1080, 0}, {96, 202, 96, 384, 96}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveScreenPPIs(c.Wanted, c.Display), c.Result) << &c - cases;
}

TEST(DisplaySetup, ReadsTheLookSettingsOnceAndTellsTheToolkit) {
    const TPrivateRegistry registry;
    const auto key = TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\General");
    key.WriteString(L"Popups PPI", L"120");
    key.WriteInteger(L"Rounded PPI", 150);
    key.WriteInteger(L"Cursors PPI", 144);
    key.WriteInteger(L"PPI flags", 0);
    key.WriteInteger(L"Fancy animations", 3);
    key.WriteInteger(L"Menu transparency", 0);
    const TScopedValue monitor(
        NewerApis.GetDpiForMonitor, +[](HMONITOR, int type, UINT* x, UINT* y) {
            *x = 140;
            *y = 161;
            return type == 2 ? S_OK : E_FAIL;
        });
    const TScopedValue unaware(
        NewerApis.IsProcessDPIAware, +[]() -> BOOL { return FALSE; });

    std::string told;
    TLookSettings settings;
    auto onSettings = [&](const TLookSettings& read) {
        told += "settings ";
        settings = read;
    };
    auto onPPIs = [&] { told += "PPIs "; };
    auto onCursors = [&] { told += "cursors "; };
    const TToolkitEvents events{TMethod<void(const TLookSettings&)>::Of(onSettings), TMethod<void()>::Of(onPPIs),
                                TMethod<void()>::Of(onCursors)};
    // Drops what an earlier initialisation left behind, so that the next one reads the registry.
    FreeDispMetrics();
    SubscribeToolkit(events);
    InitDispMetrics();
    key.WriteInteger(L"Rounded PPI", 96);
    // The second call must ignore the changed value: RoundedMetrics stays at 192, the multiple of
    // 96 nearest to 150.
    InitDispMetrics();

    EXPECT_EQ(std::exchange(told, ""), "settings PPIs cursors ");
    EXPECT_EQ(std::tuple(MainMetrics.PPI, PopupsMetrics.PPI, RoundedMetrics.PPI), std::tuple(96, 120, 192));
    EXPECT_EQ(std::tuple(RawMonitorPPI, MainMetrics.TruePPI, CursorsPPI), std::tuple(150, 150, 144));
    EXPECT_EQ(RoundedMetrics.LineWidth, 1);
    EXPECT_EQ(settings.AnimationLevel, 3);
    EXPECT_EQ(settings.MenuTransparency, false);
    EXPECT_FALSE(settings.InputDeviceType || settings.AnimationSmoothing);

    SubscribeToolkit(events);
    EXPECT_EQ(told, "settings PPIs cursors ") << "a toolkit that starts later misses nothing";
    // The handlers refer to locals of this test, so they must be detached before it returns.
    SubscribeToolkit({});
}

} // namespace
} // namespace rb
