// TQuickFont and DrawQuickText against a renderer that records what it is asked.

#include "TextSheet.h"
#include "graphics/text/FontFolders.h"
#include "graphics/text/FontService.h"
#include "runtime/Scope.h"
#include "support/TestFiles.h"
#include "windowing/drawing/Font.h"

namespace rb {
namespace {

struct TRecordingRenderer final : IFontRenderer {
    int Acquired = 0;
    int Released = 0;
    std::string Path;
    TQFFontParams Params;
    std::optional<TQFTextParams> Call;
    TTextBox Extent;
    TQFMetrics Answer;

    void Release() override { ++Released; }
    void Reserved1() override {}
    void Reserved2() override {}
    void Metrics(TQFMetrics* metrics) override { *metrics = Answer; }
    void Text(TQFTextParams* params) override {
        Call = *params;
        params->Left = Extent.Left;
        params->Top = Extent.Top;
        params->Right = Extent.Right;
        params->Bottom = Extent.Bottom;
    }
    TTextBox CallBox() const { return {Call->Left, Call->Top, Call->Right, Call->Bottom}; }
};

class QuickFont : public testing::Test {
protected:
    QuickFont() {
        Renderer = {};
        Font.OnChange = Bind<&QuickFont::CountChange>(this);
    }

    static IFontRenderer* Acquire(const char* path, const TQFFontParams* params) {
        ++Renderer.Acquired;
        Renderer.Path = path;
        Renderer.Params = *params;
        return &Renderer;
    }
    void CountChange(TObject*) { ++Changes; }

    static inline TRecordingRenderer Renderer;
    const TScopedValue<decltype(GlyphVault.AcquireFont)> Service{GlyphVault.AcquireFont, &Acquire};
    TQuickFont Font;
    int Changes = 0;
};

TEST_F(QuickFont, LimitsItsParameters) {
    EXPECT_EQ(Font.Height(), 16);
    EXPECT_EQ(Font.GetSize(), 12);
    for (const auto& [given, kept] : {std::pair{-20.0f, 20.0f}, {0.5f, 1.0f}, {5000.0f, 1000.0f}}) {
        Font.SetHeight(given);
        EXPECT_EQ(Font.Height(), kept);
    }
    Font.SetWeightAspect(-1);
    EXPECT_EQ(Font.WeightAspect(), 0);
    Font.SetColor(0x00112233);
    EXPECT_EQ(Font.ColorBGRA(), 0xFF332211);
}

TEST_F(QuickFont, AcquiresARendererOnlyWhenUsedAfterItsShapeChanged) {
    EXPECT_EQ(Renderer.Acquired, 0);
    Font.TextExtent(L"a");
    Font.SetColor(0xFF);
    Font.XSpacing = 2;
    Font.SetAspect(1);
    Font.TextExtent(L"a");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Renderer.Acquired, 1);
    EXPECT_EQ(double{Renderer.Call->XSpacing}, 2);

    Font.SetAspect(2);
    Font.SetItalic(1);
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(Renderer.Acquired, 1);
    Font.CapHeight();
    EXPECT_EQ(Renderer.Acquired, 2);
    EXPECT_EQ(Renderer.Released, 1);
    EXPECT_EQ(Renderer.Params.Aspect, 2);

    TQuickFont().CapHeight();
    EXPECT_EQ(Renderer.Released, 2);
}

TEST_F(QuickFont, ResetDefaultsDropsTheRendererOfAnotherFile) {
    Font.SetName(L"other");
    Font.CapHeight();
    Font.ResetDefaults();
    Font.CapHeight();
    EXPECT_TRUE(Renderer.Path.ends_with("\\arial.ttf")) << Renderer.Path;
}

TEST_F(QuickFont, DerivesLengthsFromTheRenderersAnswers) {
    Renderer.Answer = {.Ascent = 12, .LineHeight = 15, .CapHeight = 10};
    EXPECT_EQ(Font.RowHeight(1), 25);
    Renderer.Answer.CapHeight = 10.4f;
    EXPECT_EQ(Font.RowHeight(1), 27);
    EXPECT_EQ(Font.CenteringOffset(), 13);
    Font.YSpacing = 1.5;
    EXPECT_EQ(Font.LineHeight(), 22);

    for (const auto& [right, width] : {std::pair{10.2, 11}, {10.0, 10}, {0.0, 0}, {1.0, 2}, {3.0, 4}}) {
        Renderer.Extent = {-1, 2, right, 14.6};
        EXPECT_EQ(Font.TextExtent(L"a"), (TSize{width, 15})) << right;
    }
    EXPECT_EQ(Font.TextExtentF(L"a").Width, 4);
    EXPECT_EQ(Font.TextExtentF(L"a", 0, true).Width, 3);
    EXPECT_EQ(TTextFlags{Renderer.Call->Flags}, 0x180000u);
    Font.TextExtent(L"a", 0x20FFFF);
    EXPECT_EQ(TTextFlags{Renderer.Call->Flags}, 0x28D204u);
}

TEST_F(QuickFont, NamesResolveToPresetsThenToFiles) {
    const TTempFolder folder;
    const std::wstring own = folder.Write(L"own.otf");
    const std::wstring windows = FontFolders().at(0), shared = FontFolders().at(1);
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"nowhere", windows + L"nowhere.ttf"},
        {L"OpenSans-Regular", shared + L"OpenSans-Regular.ttf"},
        {L"C:\\gone\\KVCursors.kvfont", shared + L"KVCursors.kvfont"},
        {own, own},
        {L"", L""},
    };
    for (const auto& [name, path] : cases) {
        Font.SetName(name);
        EXPECT_EQ(Font.FilePath(), path);
        EXPECT_EQ(Font.Name(), name);
    }
    EXPECT_TRUE(Font.IsHeightStored());

    Font.SetColor(5);
    Font.SetName(L"p_normal");
    EXPECT_EQ(Font.Name(), L"P_Normal");
    EXPECT_EQ(Font.Height(), 11);
    EXPECT_EQ(Font.Color(), 5u);
    EXPECT_FALSE(Font.IsHeightStored());
}

TEST_F(QuickFont, FollowsAControlsFont) {
    const struct {
        const wchar_t* Name;
        int Height;
        TFontStyles Style;
        const wchar_t* Result;
        float ResultHeight;
    } cases[] = {
        {L"Tahoma", -9, {fsBold}, L"P_SmallBold", 9},   {L"Tahoma", -10, {fsBold}, L"P_Small", 9},
        {L"Tahoma", -12, {}, L"P_Normal", 11},          {L"MS Sans Serif", -20, {}, L"P_Normal", 11},
        {L"Arial", -12, {fsBold}, L"P_NormalBold", 11}, {L"Arial", -12, {}, L"Arial", 13},
        {L"Segoe UI", 10, {}, L"segoeui", 9},           {L"tahoma", -11, {}, L"tahoma", 11},
    };
    TFont own;
    own.SetColor(7);
    for (const auto& c : cases) {
        own.SetName(c.Name);
        own.SetHeight(c.Height);
        own.SetStyle(c.Style);
        const auto font = TQuickFont::CreateForControl();
        font->SyncWithFont(&own);
        EXPECT_EQ(font->Name(), c.Result);
        EXPECT_EQ(font->Height(), c.ResultHeight) << c.Name;
        EXPECT_EQ(font->Color(), 7u);
    }

    Font.SyncWithFont(&own);
    own.SetColor(8);
    Font.SyncWithFont(&own);
    EXPECT_EQ(Font.Name(), L"arial");
    EXPECT_EQ(Font.Color(), 7u);
}

TEST_F(QuickFont, DrawsInTheCoordinatesOfTheClip) {
    TTextSheet sheet;
    TDIB& bitmap = sheet.Bitmap();
    bitmap.OffsetOrigin(7, 3);
    bitmap.SetClipRect({10, 20, 110, 60});
    Font.YOffset = 2;
    Renderer.Extent = {1, 2, 3, 4};
    const TTextBox box{15, 25, 215, 45};

    EXPECT_EQ(sheet.Draw(Font, L"a", box), box);
    EXPECT_EQ(static_cast<void*>(Renderer.Call->Target), bitmap.PixelAddress(10, 20));
    EXPECT_EQ((TSize{Renderer.Call->Width, Renderer.Call->Height}), (TSize{100, 40}));
    EXPECT_EQ(Renderer.CallBox(), (TTextBox{5, 7, 205, 27}));

    EXPECT_EQ(sheet.Draw(Font, L"a", box, tfMeasureLines), (TTextBox{11, 20, 13, 22}));
    EXPECT_EQ(sheet.Draw(Font, L"a", box, tfMeasureMask), (TTextBox{11, 20, 13, 22}));
    EXPECT_EQ(sheet.Draw(Font, L"a", box, tfMeasureInk), (TTextBox{11, 22, 13, 24}));

    EXPECT_EQ(bitmap.DrawQuickTextRect(Font, L"a", {15, 25, 215, 45}, tfClip | tfMeasureInk, White, 0),
              (TRect{16, 27, 18, 29}));
    EXPECT_EQ((TSize{Renderer.Call->Width, Renderer.Call->Height}), (TSize{95, 20}));
    EXPECT_EQ(bitmap.GetClipRect(), (TRect{10, 20, 110, 60}));

    Renderer.Call.reset();
    EXPECT_EQ(sheet.Draw(Font, L"a", box, 0, 0), box);
    EXPECT_EQ(sheet.Draw(Font, L"a", {200, 0, 250, 10}, tfClip | tfMeasureLines), TTextBox{});
    EXPECT_FALSE(Renderer.Call);
}

TEST_F(QuickFont, NeverHandsOverPixelsOfAnotherDepth) {
    TDIB narrow(20, 20, 24, true);
    DrawQuickText(narrow, Font, L"a", {0, 0, 20, 20}, 0, White, OpaqueText);
    EXPECT_EQ(static_cast<void*>(Renderer.Call->Target), nullptr);
}

} // namespace
} // namespace rb
