/*
 * Lets a PNG be drawn, loaded and saved as a graphic. Data stays the only lasting copy of the
 * image: Draw converts it to a temporary 32-bit bitmap on each call, and the stream methods pass
 * it through the decoder and encoder.
 */
#include "windowing/drawing/PngImage.h"

#include "runtime/Stream.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Gdi.h"

namespace rb {
namespace {

constexpr int Opaque = 255;

// Alpha blending in Windows expects colours already multiplied by alpha. Adding half of 255 rounds
// to nearest: 200 at alpha 128 becomes 100.
std::uint32_t Premultiplied(std::uint32_t pixel) {
    const int alpha = AlphaOf(pixel);
    const auto scaled = [=](int index) { return (ColorByte(pixel, index) * alpha + Opaque / 2) / Opaque; };
    return MakeColor(scaled(0), scaled(1), scaled(2), alpha);
}

} // namespace

TPngImage::TPngImage(TPngColorType colorType, int bitDepth, int width, int height)
    : Data{.Width = width, .Height = height, .ColorType = colorType, .BitDepth = bitDepth} {
    Data.CheckHeader();
    Data.Samples.resize(height * Data.RowSize(width));
}

void TPngImage::Draw(TCanvas& canvas, const TRect& rect) const {
    // The negative height puts the top row first, as in Data. Rows of 32-bit pixels need no
    // padding, so one pointer can run through them all.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), Width(), -Height(), 1, 32, BI_RGB}};
    const TMemoryDC dc = NewMemoryDC();
    std::uint8_t* bits = nullptr;
    const TBitmapHandle section = NewDIBSection(dc.get(), format, bits);

    auto* row = reinterpret_cast<std::uint32_t*>(bits);
    for (int y = 0; y < Height(); ++y) {
        Data.ReadPixels(y, row);
        row = std::transform(row, row + Width(), row, Premultiplied);
    }
    const TSelectedObject selected(dc.get(), section.get());
    AlphaBlendRect(canvas.Handle(), rect, dc.get(), {0, 0, Width(), Height()}, Opaque, true);
}

void TPngImage::LoadFromStream(TStream& stream) {
    Data = stream.Parse(DecodePng);
    Changed();
}

void TPngImage::SaveToStream(TStream& stream) const {
    stream.WriteBytes(EncodePng(Data, CompressionLevel));
}

} // namespace rb
