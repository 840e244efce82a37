#pragma once

#include "windowing/drawing/Graphic.h"
#include "windowing/drawing/PngData.h"

namespace rb {

/// A PNG file of any colour type and bit depth, as a graphic. It keeps the samples as the file has them, so saving
/// loses nothing. A damaged file raises EInvalidGraphic and leaves the image as it was.
class TPngImage : public TGraphic {
public:
    TPngData Data;
    /// 0 (none) to 9.
    int CompressionLevel = 7;

    TPngImage() = default;
    /// A blank image: every sample is 0.
    TPngImage(TPngColorType colorType, int bitDepth, int width, int height);

    /// Over what is there, by the image's alpha.
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    bool GetEmpty() const override { return Data.Samples.empty(); }
    int GetWidth() const override { return Data.Width; }
    int GetHeight() const override { return Data.Height; }
};

} // namespace rb
