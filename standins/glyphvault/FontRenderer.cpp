#include "FontRenderer.h"

#include "TextPainter.h"
#include "runtime/Logging.h"

namespace glyphvault {
namespace {

TFontStats Stats;

/// Every control has a font of its own, but most of them are the same few.
std::shared_ptr<TScaledFont> SharedFont(const std::shared_ptr<const TFontFace>& face, const rb::TQFFontParams& params) {
    struct TEntry {
        const TFontFace* Face;
        rb::TQFFontParams Params;
        std::weak_ptr<TScaledFont> Font;
    };
    static std::vector<TEntry> entries;

    std::erase_if(entries, [](const TEntry& entry) { return entry.Font.expired(); });
    for (const TEntry& entry : entries)
        if (entry.Face == face.get() && entry.Params == params)
            return entry.Font.lock();

    auto font = std::make_shared<TScaledFont>(face, params);
    entries.push_back({face.get(), params, font});
    return font;
}

/// One caller's handle on a scaled font.
class TFontRenderer final : public rb::IFontRenderer {
public:
    explicit TFontRenderer(std::shared_ptr<TScaledFont> font) : FFont(std::move(font)) {
        ++Stats.Renderers;
        ++Stats.RenderersMade;
    }
    ~TFontRenderer() { --Stats.Renderers; }

    void Release() override { std::unique_ptr<TFontRenderer>(this).reset(); }
    void Reserved1() override {}
    void Reserved2() override {}

    void Text(rb::TQFTextParams* params) override {
        try {
            Render(*params);
        } catch (...) {
            rb::LogException(L"Text");
        }
    }

    void Metrics(rb::TQFMetrics* metrics) override {
        metrics->Ascent = FFont->Ascent();
        metrics->LineHeight = static_cast<float>(FFont->LineHeight());
        metrics->CapHeight = static_cast<float>(FFont->CapHeight());
    }

private:
    void Render(rb::TQFTextParams& params) {
        const TTextLayout layout(*FFont, params);
        const bool measuring = params.Flags & rb::tfMeasureMask;
        if (!measuring || !(params.Flags & rb::tfNoDraw))
            PaintText(*FFont, layout, params);
        if (params.Positions)
            layout.GetPositions(params.Positions);
        if (measuring) {
            const TBox extent = layout.Extent();
            params.Left = extent.Left;
            params.Top = extent.Top;
            params.Right = extent.Right;
            params.Bottom = extent.Bottom;
        }
    }

    std::shared_ptr<TScaledFont> FFont;
};

} // namespace

rb::IFontRenderer* AcquireFont(const char* path, const rb::TQFFontParams& params) {
    return std::make_unique<TFontRenderer>(SharedFont(TFontFace::Open(path), params)).release();
}

TFontStats FontStats() {
    Stats.OpenFiles = TFontFace::OpenCount();
    return Stats;
}

} // namespace glyphvault
