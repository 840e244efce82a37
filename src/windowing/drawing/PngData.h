#pragma once

#include "runtime/ByteReader.h"

#include <optional>

// A PNG image as its file describes it. Nothing here or in the codec needs Windows.

namespace rb {

enum class TPngColorType : std::uint8_t { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, Rgba = 6 };

/// Pixels per unit. Without a unit, only the ratio of the two means anything.
struct TPngDensity {
    std::uint32_t X = 0;
    std::uint32_t Y = 0;
    bool PerMetre = true;

    friend bool operator==(const TPngDensity&, const TPngDensity&) = default;
};

struct TPngData {
    int Width = 0;
    int Height = 0;
    TPngColorType ColorType = TPngColorType::Rgb;
    int BitDepth = 8;
    bool Interlaced = false;
    TBytes Palette;      ///< Red, green and blue of each entry.
    TBytes Transparency; ///< An alpha for each of the first entries, or the 16-bit samples of the one clear colour.
    std::optional<TPngDensity> Density;
    TBytes Samples; ///< Whole rows from the top, packed as in the file but neither filtered nor interlaced.

    int Channels() const;
    int BitsPerPixel() const { return Channels() * BitDepth; }
    /// The bytes that hold that many pixels.
    std::size_t RowSize(int pixels) const { return (static_cast<std::size_t>(pixels) * BitsPerPixel() + 7) / 8; }
    std::uint8_t* Row(int y) { return Samples.data() + y * RowSize(Width); }
    const std::uint8_t* Row(int y) const { return Samples.data() + y * RowSize(Width); }

    /// Raises EInvalidGraphic unless the bit depth suits the colour type and the size is one that we handle.
    void CheckHeader() const;
    /// Raises EInvalidGraphic unless the samples fill the image, and a palette image has a palette.
    void CheckContents() const;
    /// Whether there is none, or an alpha for at most each palette entry, or one clear colour of an image without
    /// an alpha channel.
    bool TransparencyFits() const;
    /// Writes Width pixels as 0xAARRGGBB, not premultiplied. An index beyond the palette is black.
    void ReadPixels(int y, std::uint32_t* pixels) const;

    friend bool operator==(const TPngData&, const TPngData&) = default;
};

/// Reads one file, up to its end mark. Any damage raises EInvalidGraphic. Memory grows only with the image data that
/// is really there, whatever the header promises.
TPngData DecodePng(TByteReader& file);

/// The compression level is zlib's, 0 to 9.
TBytes EncodePng(const TPngData& png, int compressionLevel);

} // namespace rb
