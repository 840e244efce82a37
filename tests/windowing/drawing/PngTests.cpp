/*
 * Checks PNG reading and writing through sample images on disk, files built by hand in memory and
 * image data changed by hand. Hand-made files go through THandMadePng, which lays out the chunks
 * with matching checksums, so a rejection comes from the nonsense under test and not from a bad
 * checksum. Decode turns such bytes into TPngData, and several tests pass that through EncodePng
 * and back to show that nothing is lost. Failure tests expect EInvalidGraphic, and some also check
 * that the target still holds its earlier image.
 */
#include "runtime/ByteWriter.h"
#include "runtime/Exceptions.h"
#include "runtime/Stream.h"
#include "runtime/Text.h"
#include "support/Allocations.h"
#include "support/SampleImages.h"
#include "windowing/drawing/Picture.h"
#include "windowing/drawing/PngFormat.h"
#include "windowing/drawing/PngImage.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace rb {
namespace {

// Converts row by row to 32-bit pixels, so images of different color types and bit depths can be
// compared with one kind of expected value.
std::vector<std::uint32_t> PixelsOf(const TPngData& png) {
    std::vector<std::uint32_t> pixels(png.Width * png.Height);
    for (int y = 0; y < png.Height; ++y)
        png.ReadPixels(y, &pixels[y * png.Width]);
    return pixels;
}

TPngData Decode(const TBytes& file) {
    TByteReader reader(file);
    return DecodePng(reader);
}

using TChunkList = std::vector<std::pair<std::string, TBytes>>;

TBytes Compressed(const TBytes& bytes) {
    TBytes data(compressBound(bytes.size()));
    // Goes in as the capacity of the buffer and comes back as the length written, which is why the
    // buffer is cut afterwards.
    uLongf size = data.size();
    compress(data.data(), &size, bytes.data(), bytes.size());
    data.resize(size);
    return data;
}

/// A grey 2 × 1 file with correct checksums, until a test changes something. Chunks go round the image data.
struct THandMadePng {
    std::int32_t Width = 2, Height = 1;
    std::uint8_t BitDepth = 8, ColorType = 0, Interlace = 0;
    // Each row starts with its filter type, here 0 for none, followed by the two grey samples 10
    // and 20.
    TBytes Rows = {0, 10, 20};
    // The lowercase first letter marks a chunk that readers may skip, so an unknown type must not
    // stop decoding. A test that sets Before replaces this chunk.
    TChunkList Before = {{"note", {}}};
    TChunkList After;
    /// In place of the compressed rows; none leaves the image data out.
    std::optional<TBytes> ImageData;

    TBytes Bytes() const {
        TByteWriter header;
        header.WriteBigEndian<std::int32_t>(Width);
        header.WriteBigEndian<std::int32_t>(Height);
        // The two fixed zeros are the compression and filter methods, the only values PNG defines.
        header.WriteBytes(TBytes{BitDepth, ColorType, 0, 0, Interlace});
        TChunkList chunks = {{"IHDR", header.Bytes()}};
        chunks.insert(chunks.end(), Before.begin(), Before.end());
        // Even empty rows compress to a few bytes, so only an ImageData that is set but empty
        // leaves the chunk out.
        if (const TBytes data = ImageData.value_or(Compressed(Rows)); !data.empty())
            chunks.emplace_back("IDAT", data);
        chunks.insert(chunks.end(), After.begin(), After.end());
        chunks.emplace_back("IEND", TBytes{});

        TByteWriter file;
        file.WriteBytes(png::Signature);
        for (const auto& [type, contents] : chunks) {
            // The length counts the contents alone, while the checksum also covers the type.
            file.WriteBigEndian<std::uint32_t>(contents.size());
            file.WriteText(type);
            file.WriteBytes(contents);
            file.WriteBigEndian<std::uint32_t>(png::Checksum(type, contents));
        }
        return file.TakeBytes();
    }
};

TBytes FirstBytes(TBytes bytes, std::size_t count) {
    bytes.resize(count);
    return bytes;
}

const std::pair<std::string, TBytes> TwoColors = {"PLTE", {1, 2, 3, 4, 5, 6}};
// Decodes to 7 by 9 pixels per unit; the final 1 says that the unit is the metre.
const std::pair<std::string, TBytes> Density = {"pHYs", {0, 0, 0, 7, 0, 0, 0, 9, 1}};

TEST(Png, EveryKindFromIndependentToolsDecodesAndSurvivesSaving) {
    const std::vector<TFolderEntry> files = FindEntries(SampleImagePath(L"*.png"));
    // Without the count, a missing or incomplete sample folder would let the loop pass unnoticed.
    ASSERT_EQ(files.size(), 36U);
    for (const TFolderEntry& file : files) {
        SCOPED_TRACE(ToUtf8(file.Name));
        TPngImage image;
        image.LoadFromFile(SampleImagePath(file.Name));
        EXPECT_EQ(PixelsOf(image.Data), SampleImagePixels(file.Name));
        EXPECT_TRUE(Decode(EncodePng(image.Data, 9)) == image.Data);

        // Interlacing changes only the order of pixels in the file, so the decoded samples must
        // stay equal in both directions.
        image.Data.Interlaced = !image.Data.Interlaced;
        const TPngData flipped = Decode(EncodePng(image.Data, 0));
        EXPECT_EQ(flipped.Interlaced, image.Data.Interlaced);
        EXPECT_EQ(flipped.Samples, image.Data.Samples);
    }
}

TEST(Png, KeepsThePhysicalSizeWithItsUnit) {
    const std::pair<const wchar_t*, std::optional<TPngDensity>> cases[] = {
        {L"rgb8.png", std::nullopt},
        {L"palette8.png", TPngDensity{2835, 5670, true}},
        {L"gray8-interlaced.png", TPngDensity{3, 2, false}},
    };
    for (const auto& [name, density] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        TPngImage image;
        image.LoadFromFile(SampleImagePath(name));
        EXPECT_EQ(image.Data.Density, density);
        EXPECT_EQ(Decode(EncodePng(image.Data, 1)).Density, density);
    }
}

TEST(Png, LoadingStopsAtTheEndOfTheImage) {
    TMemoryStream stream(ReadAllBytes(SampleImagePath(L"filtered.png")));
    const std::int64_t size = stream.Size();
    // The extra bytes stand for whatever follows an image in a longer stream; the loader must
    // leave the position before them.
    stream.SetSize(size + 5);
    TPngImage image;
    image.LoadFromStream(stream);
    EXPECT_EQ(stream.Position(), size);
    EXPECT_EQ(image.Data.Density, (TPngDensity{5669, 5669, true}));
}

TEST(Png, EveryCutAndEveryChangedByteRaisesAndKeepsTheImage) {
    const TBytes good = THandMadePng().Bytes();
    // Differs in size from the 2 × 1 file, so a load that replaced the image before failing would
    // show.
    TPngImage image(TPngColorType::Rgb, 8, 5, 4);
    for (std::size_t i = 0; i < good.size(); ++i) {
        TMemoryStream cut(TByteSpan(good).first(i));
        EXPECT_THROW(image.LoadFromStream(cut), EInvalidGraphic) << i;
        TMemoryStream changed(good);
        // Flips a single bit, so the byte is sure to differ from the original.
        changed.Memory()[i] ^= 0x40;
        EXPECT_THROW(image.LoadFromStream(changed), EInvalidGraphic) << i;
    }
    EXPECT_EQ(image.Width(), 5);
    // Proves that the untouched file is valid, so the failures above come from the cuts and
    // changes alone.
    EXPECT_EQ(Decode(good).Samples, (TBytes{10, 20}));
}

TEST(Png, NonsenseWithGoodChecksumsRaisesWithoutALargeAllocation) {
    // The 16000 × 16000 case needs 8 bytes a pixel, 2,048,000,000 in all, which still fits a
    // signed 32-bit integer, so an overflow check alone would not stop it. The 4,000,000 zero
    // bytes shrink to a small chunk but unpack far beyond the 3 bytes that the header calls for.
    const THandMadePng cases[] = {
        {.Width = 0},
        {.Height = -1},
        {.Width = INT32_MAX, .Height = INT32_MAX},
        {.Width = 16000, .Height = 16000, .BitDepth = 16, .ColorType = 6},
        {.BitDepth = 3},
        {.BitDepth = 4, .ColorType = 2},
        {.ColorType = 5},
        {.ColorType = 3},
        {.Interlace = 2},
        {.Rows = {5, 10, 20}},
        {.Rows = {0, 10}},
        {.Rows = TBytes(4'000'000)},
        {.Before = {{"MUST", {}}}},
        {.ColorType = 3, .Rows = {0, 0, 1}, .Before = {{"PLTE", {1, 2, 3, 4}}}},
        {.ColorType = 3, .Rows = {0, 0, 1}, .Before = {TwoColors, TwoColors}},
        {.ColorType = 3, .Rows = {0, 0, 1}, .Before = {TwoColors}, .After = {TwoColors}},
        {.ColorType = 2, .Rows = {0, 1, 2, 3, 4, 5, 6}, .After = {TwoColors}},
        {.After = {{"tEXt", {}}, {"IDAT", Compressed({})}}},
        {.After = {{"IHDR", TBytes(13)}}},
        {.ImageData = TBytes{}},
        {.ImageData = TBytes{0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF}},
        {.ImageData = TBytes{0x78, 0xBB, 0, 0, 0, 1, 0x63, 0, 0}}, // asks for a preset dictionary
        {.ImageData = FirstBytes(Compressed({0, 10, 20}), 5)},
    };
    for (const THandMadePng& png : cases) {
        SCOPED_TRACE(&png - cases);
        // Built before the watch starts, because compressing the largest rows takes a buffer of
        // over 4 MB.
        const TBytes file = png.Bytes();
        const TAllocationWatch allocations;
        EXPECT_THROW(Decode(file), EInvalidGraphic);
        EXPECT_LT(allocations.Bytes(), 500'000U);
    }
}

TEST(Png, IgnoresTheDescriptionsThatOtherReadersIgnore) {
    const std::pair<std::string, TBytes> clearBlack = {"tRNS", {0, 0}};
    const std::pair<std::string, TBytes> oneAlpha = {"tRNS", {128}};
    const TBytes none;
    const TBytes grey = {0, 0};
    // A description is dropped when it follows the image data, repeats an earlier one or has the
    // wrong length. With two colors, for instance, three alpha values are ignored as a whole,
    // while a single one is kept. Transparency for a palette also counts only after the palette.
    const struct {
        THandMadePng File;
        TBytes Palette, Transparency;
        std::optional<TPngDensity> Density;
    } cases[] = {
        {{.Before = {clearBlack, Density}}, none, grey, TPngDensity{7, 9, true}},
        {{.After = {clearBlack, Density}}, none, none, std::nullopt},
        {{.Before = {Density, {"pHYs", {0, 0, 0, 1, 0, 0, 0, 1, 0}}}}, none, none, TPngDensity{7, 9, true}},
        {{.Before = {{"pHYs", {0, 0, 0, 1}}, clearBlack, {"tRNS", {0, 0, 0, 0, 0, 0}}}}, none, grey, std::nullopt},
        {{.Before = {TwoColors}}, none, none, std::nullopt},
        {{.ColorType = 2, .Rows = {0, 1, 2, 3, 4, 5, 6}, .Before = {TwoColors, clearBlack}}, TwoColors.second, none},
        {{.ColorType = 4, .Rows = {0, 1, 2, 3, 4}, .Before = {clearBlack}}, none, none, std::nullopt},
        {{.ColorType = 3, .Rows = {0, 0, 1}, .Before = {TwoColors, oneAlpha}}, TwoColors.second, {128}},
        {{.ColorType = 3, .Rows = {0, 0, 1}, .Before = {oneAlpha, TwoColors}}, TwoColors.second, none},
        {{.ColorType = 3, .Rows = {0, 0, 1}, .Before = {TwoColors, {"tRNS", {1, 2, 3}}}}, TwoColors.second, none},
    };
    for (const auto& [file, palette, transparency, density] : cases) {
        SCOPED_TRACE(&file - &cases[0].File);
        const TPngData png = Decode(file.Bytes());
        EXPECT_EQ(png.Palette, palette);
        EXPECT_EQ(png.Transparency, transparency);
        EXPECT_EQ(png.Density, density);
        EXPECT_TRUE(Decode(EncodePng(png, 1)) == png);
    }
}

TEST(Png, RefusesToWriteAnImageThatItsDataDoNotDescribe) {
    using enum TPngColorType;
    // Starts from a fresh 2 × 2 image and applies one change, so each case has a single reason to
    // be refused.
    const auto changed = [](TPngColorType colorType, auto change) {
        TPngData png = TPngImage(colorType, 8, 2, 2).Data;
        change(png);
        return png;
    };
    const auto unchanged = [](TPngData&) {};
    const TPngData cases[] = {
        changed(Rgb, [](TPngData& png) { png.Samples.pop_back(); }),
        changed(Rgb, [](TPngData& png) { png.Height = 3; }),
        changed(Rgb, [](TPngData& png) { png.BitDepth = 4; }),
        changed(Rgb,
                [](TPngData& png) {
                    // Two bytes do not make a whole color of three.
                    png.Palette = {1, 2};
                }),
        changed(Rgb,
                [](TPngData& png) {
                    png.Transparency = {0, 0};
                }),
        changed(Palette, unchanged),
        changed(Palette,
                [](TPngData& png) {
                    // One color cannot have two alpha values.
                    png.Palette = {1, 2, 3}, png.Transparency = {4, 5};
                }),
        changed(GrayAlpha,
                [](TPngData& png) {
                    png.Palette = {1, 2, 3};
                }),
        changed(Rgba,
                [](TPngData& png) {
                    // Pixels that carry their own alpha leave no room for a transparent color.
                    png.Transparency = {0, 0};
                }),
    };
    for (const TPngData& png : cases)
        EXPECT_THROW(EncodePng(png, 1), EInvalidGraphic) << &png - cases;
    // The counterpart of the unchanged palette image above: a single color is enough to make it
    // writable.
    EXPECT_NO_THROW(EncodePng(changed(Palette, [](TPngData& png) { png.Palette = {1, 2, 3}; }), 1));
}

TEST(Picture, ChoosesTheClassByExtensionAndKeepsItsGraphicOnFailure) {
    const TTempFolder folder;
    TPicture picture;
    // The uppercase extension shows that case does not matter when the class is chosen.
    picture.LoadFromFile(folder.Copy(SampleImagePath(L"rgb8.png"), L"LOUD.PNG"));
    EXPECT_THROW(picture.LoadFromFile(folder.Write(L"a.xyz", "text")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(folder.Write(L"a.png", "text")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(folder.Path(L"missing.png")), EFOpenError);
    // Stops the test here if the graphic is gone, since the next line dereferences it.
    ASSERT_TRUE(dynamic_cast<TPngImage*>(picture.Graphic()));
    EXPECT_EQ(picture.Graphic()->Width(), 13);
}

} // namespace
} // namespace rb
