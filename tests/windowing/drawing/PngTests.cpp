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

/// A grey 2 × 1 file with correct checksums, until a test changes something.
struct THandMadePng {
    std::int32_t Width = 2, Height = 1;
    std::uint8_t BitDepth = 8, ColorType = 0, Interlace = 0;
    TBytes Rows = {0, 10, 20};
    std::string ExtraChunk = "note";

    TBytes Bytes() const {
        TByteWriter header;
        header.WriteBigEndian<std::int32_t>(Width);
        header.WriteBigEndian<std::int32_t>(Height);
        header.WriteBytes(TBytes{BitDepth, ColorType, 0, 0, Interlace});
        TBytes data(compressBound(Rows.size()));
        uLongf size = data.size();
        compress(data.data(), &size, Rows.data(), Rows.size());
        data.resize(size);

        TByteWriter file;
        file.WriteBytes(png::Signature);
        const std::pair<std::string, TBytes> chunks[] = {
            {"IHDR", header.Bytes()}, {ExtraChunk, {}}, {"IDAT", data}, {"IEND", {}}};
        for (const auto& [type, contents] : chunks) {
            file.WriteBigEndian<std::uint32_t>(contents.size());
            file.WriteText(type);
            file.WriteBytes(contents);
            file.WriteBigEndian<std::uint32_t>(png::Checksum(type, contents));
        }
        return file.TakeBytes();
    }
};

TEST(Png, EveryKindFromIndependentToolsDecodesAndSurvivesSaving) {
    const std::vector<TFolderEntry> files = FindEntries(SampleImagePath(L"*.png"));
    ASSERT_EQ(files.size(), 32U);
    for (const TFolderEntry& file : files) {
        SCOPED_TRACE(ToUtf8(file.Name));
        TPngImage image;
        image.LoadFromFile(SampleImagePath(file.Name));
        EXPECT_EQ(PixelsOf(image.Data), SampleImagePixels(file.Name));
        EXPECT_TRUE(Decode(EncodePng(image.Data, 9)) == image.Data);
    }
}

TEST(Png, LoadingStopsAtTheEndOfTheImage) {
    TMemoryStream stream(ReadAllBytes(SampleImagePath(L"filtered.png")));
    const std::int64_t size = stream.Size();
    stream.SetSize(size + 5);
    TPngImage image;
    image.LoadFromStream(stream);
    EXPECT_EQ(stream.Position(), size);
    EXPECT_EQ(image.Data.Density, (TPngDensity{5669, 5669, true}));
}

TEST(Png, EveryCutAndEveryChangedByteRaisesAndKeepsTheImage) {
    const TBytes good = THandMadePng().Bytes();
    TPngImage image(TPngColorType::Rgb, 8, 5, 4);
    for (std::size_t i = 0; i < good.size(); ++i) {
        TMemoryStream cut(TByteSpan(good).first(i));
        EXPECT_THROW(image.LoadFromStream(cut), EInvalidGraphic) << i;
        TMemoryStream changed(good);
        changed.Memory()[i] ^= 0x40;
        EXPECT_THROW(image.LoadFromStream(changed), EInvalidGraphic) << i;
    }
    EXPECT_EQ(image.Width(), 5);
    EXPECT_EQ(Decode(good).Samples, (TBytes{10, 20}));
}

TEST(Png, NonsenseWithGoodChecksumsRaisesWithoutALargeAllocation) {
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
        {.ExtraChunk = "MUST"},
    };
    for (const THandMadePng& png : cases) {
        SCOPED_TRACE(&png - cases);
        const TBytes file = png.Bytes();
        const TAllocationWatch allocations;
        EXPECT_THROW(Decode(file), EInvalidGraphic);
        EXPECT_LT(allocations.Bytes(), 500'000U);
    }
}

TEST(Picture, ChoosesTheClassByExtensionAndKeepsItsGraphicOnFailure) {
    const TTempFolder folder;
    TPicture picture;
    picture.LoadFromFile(folder.Copy(SampleImagePath(L"rgb8.png"), L"LOUD.PNG"));
    EXPECT_THROW(picture.LoadFromFile(folder.Write(L"a.xyz", "text")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(folder.Write(L"a.png", "text")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(folder.Path(L"missing.png")), EFOpenError);
    ASSERT_TRUE(dynamic_cast<TPngImage*>(picture.Graphic()));
    EXPECT_EQ(picture.Graphic()->Width(), 13);
}

} // namespace
} // namespace rb
