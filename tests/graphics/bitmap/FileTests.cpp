/*
 * Checks that bitmaps, PNG and TGA files load to the right pixels, that saving keeps what it
 * should, and that bad input leaves the old picture in place. THandMadeBmp turns header fields
 * into file bytes, which Load feeds to a bitmap through a memory stream, and Saved goes the other
 * way. Tests of failure fill a bitmap with 7 beforehand and read it afterwards, so a loader that
 * touches its target before it knows that the file is good is caught.
 */
#include "Pictures.h"
#include "runtime/ByteWriter.h"
#include "runtime/Exceptions.h"
#include "runtime/Stream.h"
#include "runtime/Text.h"
#include "support/Allocations.h"
#include "support/SampleImages.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/PngImage.h"

namespace rb {
namespace {

/// A bitmap file whose header says anything that a test wants.
struct THandMadeBmp {
    // The defaults make a valid picture of one black pixel. Tests also fill the fields by
    // position, so their order matters.
    LONG Width = 1, Height = 1;
    WORD BitCount = 8;
    DWORD Compression = BI_RGB;
    // Else the number of bytes in Pixels.
    std::optional<DWORD> ImageSize;
    // The channel masks if Compression is BI_BITFIELDS, otherwise the colour table.
    TValues MasksOrColors = {0};
    TBytes Pixels = {0, 0, 0, 0};
    DWORD HeaderSize = sizeof(BITMAPINFOHEADER);
    /// Else as many as there are.
    std::optional<DWORD> ColorsUsed;

    // Writes the file header, the info header, the masks or colours, and the pixels, without
    // checking whether they fit together.
    TBytes Bytes() const {
        TByteWriter file;
        // Takes the place of the 14-byte BITMAPFILEHEADER, of which the signature is all that gets
        // filled in.
        file.WriteTextField("BM", 14);
        // Masks are not colours, so with BI_BITFIELDS the count is 0 unless a test sets it.
        const DWORD colorsUsed = ColorsUsed.value_or(Compression == BI_BITFIELDS ? 0 : MasksOrColors.size());
        file.Write<BITMAPINFOHEADER>(
            {HeaderSize, Width, Height, 1, BitCount, Compression, ImageSize.value_or(Pixels.size()), 0, 0, colorsUsed});
        for (const std::uint32_t value : MasksOrColors)
            file.Write<std::uint32_t>(value);
        file.WriteBytes(Pixels);
        return file.TakeBytes();
    }
};

void Load(TDIB& dib, TByteSpan file) {
    TMemoryStream stream(file);
    dib.LoadFromStream(stream);
}

TBytes Saved(const TDIB& dib) {
    TMemoryStream stream;
    dib.SaveToStream(stream);
    return stream.Bytes();
}

TEST(ImageFiles, ThoseOfIndependentToolsLoadToKnownPixels) {
    const std::pair<std::wstring, int> files[] = {
        {L"1.bmp", 1},     {L"8.bmp", 8},      {L"24.bmp", 24},       {L"32.bmp", 32},          {L"32.tga", 32},
        {L"rgb8.png", 24}, {L"rgba8.png", 32}, {L"palette4.png", 24}, {L"24-top-down.tga", 24}, {L"gray16.png", 24}};
    for (const auto& [name, bitCount] : files) {
        SCOPED_TRACE(ToUtf8(name));
        TDIB dib;
        // The sample pixels are not premultiplied, so the loader must leave the channels as they
        // are in the file.
        dib.Premultiplied = false;
        dib.LoadFromFile(SampleImagePath(name));
        EXPECT_EQ(dib.BitCount(), bitCount);
        // Loading gives plain memory without a device context.
        EXPECT_FALSE(dib.MemoryDC());
        TValues expected = SampleImagePixels(name);
        // Alpha is compared for 32-bit pictures alone. ColorsOf would lose it, hence the choice
        // between the two readers below.
        for (std::uint32_t& pixel : expected)
            pixel &= bitCount == 32 ? UINT32_MAX : ColorRgbMask;
        EXPECT_EQ(bitCount == 32 ? ValuesOf(dib) : ColorsOf(dib), expected);
    }
}

TEST(ImageFiles, APngIsPremultipliedIntoPrivateStorage) {
    const auto sharer = MakeDIB(13, 9, 32, {7});
    TDIB dib;
    // The bitmap shares its pixels with another one of 13 by 9 when the load begins. Writing into
    // that storage would change the 117 sevens of the sharer.
    dib.Assign(sharer.get());
    dib.LoadFromFile(SampleImagePath(L"rgba8.png"));
    EXPECT_EQ(ValuesOf(*sharer), TValues(13 * 9, 7));

    const TValues straight = SampleImagePixels(L"rgba8.png");
    const TValues loaded = ValuesOf(dib);
    for (std::size_t i = 0; i < straight.size(); ++i) {
        EXPECT_EQ(AlphaOf(loaded[i]), AlphaOf(straight[i]));
        // A tolerance of 1 accepts either way of rounding: green 200 at alpha 128 is 100.4, and
        // both 100 and 101 pass.
        EXPECT_NEAR(GreenOf(loaded[i]), GreenOf(straight[i]) * AlphaOf(straight[i]) / 255.0, 1);
    }
}

TEST(ImageFiles, APngOfAnotherKindKeepsTheStoredColoursOfItsClearPixels) {
    using enum TPngColorType;
    // Three pixels: clear, half clear and opaque; 16-bit samples are big-endian.
    const TPngData images[] = {
        {.Width = 3, .Height = 1, .ColorType = GrayAlpha, .Samples = {0x40, 0, 0xC0, 0x80, 0xFF, 0xFF}},
        {.Width = 3,
         .Height = 1,
         .ColorType = GrayAlpha,
         .BitDepth = 16,
         .Samples = {0x40, 0x01, 0, 0, 0xC0, 0xFE, 0x80, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {.Width = 3, .Height = 1, .ColorType = Rgba, .BitDepth = 16, .Samples = {0x40, 1, 0x80, 2, 0x20, 3,
                                                                                 0,    0, 0xC0, 4, 0xC0, 5,
                                                                                 0xC0, 6, 0x80, 0, 0xFF, 7,
                                                                                 0xFF, 8, 0xFF, 9, 0xFF, 0xFF}},
        {.Width = 3,
         .Height = 1,
         .ColorType = Palette,
         .Palette = {0x40, 0x80, 0x20, 0xC0, 0xC0, 0xC0, 0xFF, 0xFF, 0xFF},
         .Transparency = {0, 0x80},
         .Samples = {0, 1, 2}},
        {.Width = 3,
         .Height = 1,
         .ColorType = Rgb,
         .Transparency = {0, 0x40, 0, 0x80, 0, 0x20},
         .Samples = {0x40, 0x80, 0x20, 0xC0, 0xC0, 0xC0, 0xFF, 0xFF, 0xFF}},
    };
    // All these kinds end up as 24-bit pixels with the transparency dropped and the colour under
    // it kept. A 16-bit sample gives its high byte: 0xFF07 must become 0xFF, where scaling and
    // rounding would give 0xFE. The RGB image marks its first colour as clear by naming it, with
    // two bytes for a channel.
    for (const TPngData& image : images) {
        SCOPED_TRACE(testing::Message() << "colour type " << int(image.ColorType) << ", " << image.BitDepth << " bits");
        TMemoryStream stream(EncodePng(image, 6));
        TDIB dib;
        dib.LoadPNGFromStream(stream);
        EXPECT_EQ(dib.BitCount(), 24);
        const bool gray = image.ColorType == GrayAlpha;
        EXPECT_EQ(ValuesOf(dib), (TValues{gray ? 0x404040U : 0x408020U, 0xC0C0C0, 0xFFFFFF}));
    }
}

TEST(ImageFiles, APngCarriesTheDensity) {
    TDIB dib;
    dib.LoadFromFile(SampleImagePath(L"filtered.png"));
    EXPECT_EQ(dib.PPI, 144);
    // Loaded into the same bitmap, so the 144 of the first file must not linger.
    dib.LoadFromFile(SampleImagePath(L"rgb8.png"));
    EXPECT_EQ(dib.PPI, 96);
}

TEST(ImageFiles, SavedBitmapsAreTopDownAndComeBackUnchanged) {
    for (const int bitCount : {1, 4, 8, 16, 24, 32}) {
        // Shifting a 32-bit 1 by 32 is undefined, so the largest value of that depth is written
        // out.
        const std::uint32_t largest = bitCount == 32 ? UINT32_MAX : (1U << bitCount) - 1;
        const auto dib = MakeDIB(3, 2, bitCount, {largest, 0, 1, largest / 3, 1, largest});
        if (bitCount <= 8)
            dib->SetColorTable({0x112233, 0x445566, 0x778899});
        const TBytes file = Saved(*dib);
        std::int32_t height = 0;
        // The info header starts after the 14 bytes of the file header. A negative height means
        // that the top row comes first.
        std::memcpy(&height, &file.at(offsetof(BITMAPINFOHEADER, biHeight) + 14), sizeof height);
        EXPECT_EQ(height, -2) << bitCount;

        TDIB loaded;
        Load(loaded, file);
        EXPECT_EQ(loaded.BitCount(), bitCount);
        EXPECT_EQ(ValuesOf(loaded), ValuesOf(*dib)) << bitCount;
        // The table has room for more colours than the depth may use, so the comparison stops at
        // ColorCount.
        const auto colors = [](const TDIB& each) {
            const TDIBColorTable& table = each.Image().Format().ColorTable;
            return TValues(table.begin(), table.begin() + each.ColorCount());
        };
        EXPECT_EQ(colors(loaded), colors(*dib)) << bitCount;
    }
}

TEST(ImageFiles, APngIsSavedWithoutAlphaAndAtLeastAt96PPI) {
    // Densities below 96, including the unset 0, are raised to 96. A metre is 39.37 inches, so 96
    // gives 3780 pixels and 144 gives 5669.
    for (const auto& [ppi, perMetre] : {std::pair{0, 3780U}, {50, 3780U}, {144, 5669U}, {192, 7559U}}) {
        const auto dib = MakeDIB(2, 1, 32, {0x80102030, 0x00FFFFFF});
        dib->PPI = ppi;
        TMemoryStream stream;
        dib->SavePNGToStream(stream, 0);
        // Saving leaves the stream at its end, and the first reader moves it again, so it is
        // rewound before either of them.
        stream.SetPosition(0);
        TPngImage png;
        png.LoadFromStream(stream);
        EXPECT_EQ(png.Data.ColorType, TPngColorType::Rgb);
        EXPECT_EQ(png.Data.Density, (TPngDensity{perMetre, perMetre})) << ppi;

        stream.SetPosition(0);
        TDIB loaded;
        loaded.LoadPNGFromStream(stream);
        EXPECT_EQ(ValuesOf(loaded), (TValues{0x102030, 0xFFFFFF}));
    }
}

TEST(ImageFiles, RowOrderMasksAndTheShortHeader) {
    TDIB dib;
    // The file holds green first and then blue, two bytes for a pixel and two of padding for a
    // row. A positive height stores the bottom row first, so blue comes out on top; -2 keeps the
    // order of the file.
    for (const LONG height : {2, -2}) {
        Load(dib, THandMadeBmp{1, height, 16, BI_RGB, {}, {}, {0xE0, 0x03, 0, 0, 0x1F, 0, 0, 0}}.Bytes());
        EXPECT_EQ(ColorsOf(dib), (height > 0 ? TValues{0xFF, 0xFF00} : TValues{0xFF00, 0xFF}));
    }
    // 0x07E0 is pure green in the 5-6-5 layout. If saving lost the masks, the 5-5-5 layout would
    // take its top bit for red.
    Load(dib, THandMadeBmp{1, 1, 16, BI_BITFIELDS, {}, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0, 0}}.Bytes());
    Load(dib, Saved(dib));
    EXPECT_EQ(ColorsOf(dib), TValues{0xFF00});

    TByteWriter core;
    core.WriteTextField("BM", 14);
    core.Write<BITMAPCOREHEADER>({sizeof(BITMAPCOREHEADER), 1, 1, 1, 8});
    // The short header has no colour count, so a full table of 256 colours follows, with three
    // bytes for a colour. The last one is 1, 2, 3 in the order blue, green, red, and the pixel 255
    // selects it.
    core.WriteZeros(255 * 3);
    core.WriteBytes(TBytes{1, 2, 3, 255, 0, 0, 0});
    Load(dib, core.Bytes());
    EXPECT_EQ(ColorsOf(dib), TValues{0x030201});
}

TEST(ImageFiles, ColoursPastTheFirst256AreSkipped) {
    // Colour i has the value i for the first 256, and the other 44 are white, so a wrong table
    // entry or a wrong start of the pixels changes the result.
    TValues colors(300, 0xFFFFFF);
    for (std::uint32_t i = 0; i < 256; ++i)
        colors[i] = i;
    TDIB dib;
    Load(dib, THandMadeBmp{2, 1, 24, BI_RGB, {}, colors, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0, 0}}.Bytes());
    EXPECT_EQ(ValuesOf(dib), (TValues{0x332211, 0x665544}));
    Load(dib, THandMadeBmp{2, 1, 8, BI_RGB, {}, colors, {255, 1, 0, 0}}.Bytes());
    EXPECT_EQ(ColorsOf(dib), (TValues{0x0000FF, 0x000001}));

    const auto kept = MakeDIB(1, 1, 24, {7});
    // The file has 1204 bytes after its header: 300 colours and 4 bytes of pixels. 302 colours
    // would take 1208, so the table runs past the end. The largest count, times four, no longer
    // fits in 32 bits.
    for (const DWORD claimed : {302U, UINT32_MAX}) {
        EXPECT_THROW(Load(*kept, THandMadeBmp{.BitCount = 24, .MasksOrColors = colors, .ColorsUsed = claimed}.Bytes()),
                     EReadError)
            << claimed;
    }
    EXPECT_EQ(ValuesOf(*kept), TValues{7});
}

TEST(ImageFiles, RunLengthDataStaysInsideTheImageAndTheInput) {
    // A run-length stream for a picture of 5 by 2 and the indices that it must decode to.
    struct TCase {
        const char* Name;
        WORD BitCount;
        TBytes Coded;
        // Top row first, whereas the coded data begins with the bottom row.
        TValues Indices;
    };
    // In the first case three literals and a padding byte are followed by two sevens, which fills
    // the bottom row; a 9 then starts the top one, and what follows the end mark is ignored. Later
    // cases overrun the row, jump out of the picture or stop in the middle of a code. Pixels that
    // were not reached stay 0, and TValues(10) is ten zeros.
    const TCase cases[] = {
        {"runs, literals", 8, {0, 3, 1, 2, 3, 0, 2, 7, 0, 0, 1, 9, 0, 1, 1, 4}, {9, 0, 0, 0, 0, 1, 2, 3, 7, 7}},
        {"nibbles", 4, {3, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 1}, {3, 4, 5, 6, 7, 1, 2, 1, 0, 0}},
        {"delta", 8, {1, 1, 0, 2, 3, 1, 1, 2, 0, 1}, {0, 0, 0, 0, 2, 1, 0, 0, 0, 0}},
        {"long run, no end", 8, {0, 0, 255, 6}, {6, 6, 6, 6, 6, 0, 0, 0, 0, 0}},
        {"delta out", 8, {0, 2, 0, 200, 255, 6}, TValues(10)},
        {"cut literals", 4, {0, 200, 0x12}, {0, 0, 0, 0, 0, 1, 2, 0, 0, 0}},
        {"cut delta", 8, {0, 2, 5}, TValues(10)},
    };
    for (const TCase& c : cases) {
        const DWORD compression = c.BitCount == 4 ? BI_RLE4 : BI_RLE8;
        TDIB dib;
        Load(dib, THandMadeBmp{5, 2, c.BitCount, compression, {}, {0}, c.Coded}.Bytes());
        EXPECT_EQ(ValuesOf(dib), c.Indices) << c.Name;
    }
}

TEST(ImageFiles, RunLengthDataIsSavedAsItCameAndDecodedForEveryUse) {
    const TBytes file = THandMadeBmp{3, 2, 8, BI_RLE8, {}, {0, 0x112233}, {2, 1, 0, 1}}.Bytes();
    const TValues colors = {0, 0, 0, 0x112233, 0x112233, 0};
    TDIB coded, sharer;
    Load(coded, file);
    Load(coded, Saved(coded));
    // Still the 4 coded bytes; decoded, two padded rows would take 8.
    EXPECT_EQ(coded.ImageSize(), 4);
    sharer.Assign(&coded);

    TDIB screen(3, 2, 24, false);
    screen.Canvas().Draw(0, 0, coded);
    EXPECT_EQ(ValuesOf(screen), colors);
    // A bitmap that shares the coded data must give decoded pixels as well: (1, 1) is the second
    // pixel of the bottom row, in the run of two ones.
    EXPECT_EQ(*sharer.PixelAddress(1, 1), 1);

    // A fresh load brings back the coded form, so that Unique is the call that has to deal with
    // it.
    Load(coded, file);
    coded.Unique();
    EXPECT_EQ(ColorsOf(coded), colors);
}

TEST(ImageFiles, AHeaderThatMakesNoSenseRaisesBeforeAllocating) {
    // Each entry starts from the valid defaults and changes just what makes it wrong: sizes that
    // are zero, negative or too large to multiply, depths that do not exist or do not suit the
    // compression, and masks that are empty, too wide or overlapping.
    const THandMadeBmp headers[] = {
        {.Width = 0},
        {.Width = -1},
        {.Height = 0},
        {.Height = INT32_MIN},
        {.Width = 65536, .Height = 65536, .BitCount = 32},
        {.Width = INT32_MAX, .BitCount = 32},
        {.BitCount = 0},
        {.BitCount = 7},
        {.Compression = BI_PNG},
        {.Compression = BI_RLE4},
        {.BitCount = 24, .Compression = BI_RLE8},
        {.Compression = BI_RLE8, .ImageSize = UINT32_MAX},
        {.Width = 40000, .Height = 40000, .Compression = BI_RLE8},
        {.BitCount = 16, .Compression = BI_BITFIELDS, .MasksOrColors = {0, 0x03E0, 0x001F}},
        {.BitCount = 16, .Compression = BI_BITFIELDS, .MasksOrColors = {0xFF0000, 0xFF00, 0xFF}},
        {.BitCount = 32, .Compression = BI_BITFIELDS, .MasksOrColors = {UINT32_MAX, 0xFF00, 0xFF}},
        {.HeaderSize = 124},
    };
    const TBytes good = THandMadeBmp().Bytes();
    std::vector<TBytes> files = {TBytes(good.size(), 'B')};
    // The cuts fall inside the file header, right after it and inside the size field of the info
    // header.
    for (const int size : {5, 14, 16})
        files.emplace_back(good.begin(), good.begin() + size);
    for (const THandMadeBmp& header : headers)
        files.push_back(header.Bytes());

    const auto dib = MakeDIB(1, 1, 24, {7});
    // Counting starts here, after the files and the target have been built, so that it covers the
    // loads alone.
    const TAllocationWatch allocations;
    for (const TBytes& file : files) {
        try {
            Load(*dib, file);
            // The difference of the addresses is the index of the file that was accepted.
            ADD_FAILURE() << &file - files.data();
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), L"DIB is invalid");
        }
    }
    // This header is valid, so the error comes from the missing pixels instead. They would take
    // 1.6 GB, and the limit below shows that the shortage is noticed before memory is taken for
    // them.
    EXPECT_THROW(Load(*dib, THandMadeBmp{.Width = 40000, .Height = 40000}.Bytes()), EReadError);
    // An empty stream is not an error and leaves the picture alone.
    Load(*dib, {});
    EXPECT_LT(allocations.Bytes(), 100'000U);
    EXPECT_EQ(ValuesOf(*dib), TValues{7});
}

TEST(ImageFiles, CutOrUnsupportedFilesChangeNothing) {
    const TTempFolder folder;
    const auto dib = MakeDIB(1, 1, 24, {7});
    // Half a file fails at different points in different formats, so any Exception will do here,
    // while the unsupported kinds below must raise EInvalidGraphic.
    for (const wchar_t* name : {L"24.bmp", L"rgba8.png", L"32.tga"}) {
        const TBytes file = ReadAllBytes(SampleImagePath(name));
        EXPECT_THROW(dib->LoadFromFile(folder.Write(name, TByteSpan(file).first(file.size() / 2))), Exception);
    }
    EXPECT_THROW(dib->LoadFromFile(SampleImagePath(L"run-length.tga")), EInvalidGraphic);
    EXPECT_THROW(dib->LoadFromFile(SampleImagePath(L"indexed.tga")), EInvalidGraphic);
    EXPECT_THROW(dib->LoadFromFile(folder.Write(L"photo.jpg", "text")), EInvalidGraphic);
    EXPECT_EQ(ValuesOf(*dib), TValues{7});
}

TEST(ImageFiles, A15BitTgaWithAColourMapToSkip) {
    const TBytes header = {0, 1, 2, 0, 0, 1, 0, 15, 0, 0, 0, 0, 1, 0, 2, 0, 15, 0};
    TByteWriter file;
    file.WriteBytes(header);
    // The two 0xEE bytes are the colour map and must not be taken for pixels. Blue, stored first,
    // is the bottom row. 0xFC00 has its top bit set, which a 15-bit colour does not use, and comes
    // out as pure red.
    file.WriteBytes(TBytes{0xEE, 0xEE, 0x1F, 0x00, 0x00, 0xFC});
    const TTempFolder folder;
    TDIB dib;
    dib.LoadFromFile(folder.Write(L"old.TGA", file.Bytes()));
    EXPECT_EQ(ColorsOf(dib), (TValues{0xFF0000, 0x0000FF}));
}

TEST(ImageFiles, StoredPropertiesAreReadInTurnButOnlyDataIsWritten) {
    // Stands in for the form streaming: it collects the readers in the order in which they are
    // defined and runs a writer at once if the property has something to store.
    struct TFiledProperties : TFiler {
        void DefineBinaryProperty(std::wstring_view, TStreamMethod reader, TStreamMethod writer, bool has) override {
            Readers.push_back(reader);
            if (has)
                writer(Stream);
        }
        std::vector<TStreamMethod> Readers;
        TMemoryStream Stream;
    } filer;
    const auto dib = MakeDIB(1, 1, 24, {7});
    dib->DefineProperties(filer);
    // A second picture is appended by hand behind what the writers stored. The second reader finds
    // it only if a single property was written, since it reads on from where the first one
    // stopped.
    MakeDIB(1, 1, 24, {8})->SaveToStream(filer.Stream);
    // Emptied, so that the 7 can come from nowhere but the stream.
    dib->Clear();

    filer.Stream.SetPosition(0);
    filer.Readers.at(0)(filer.Stream);
    EXPECT_EQ(ValuesOf(*dib), TValues{7});
    filer.Readers.at(1)(filer.Stream);
    EXPECT_EQ(ValuesOf(*dib), TValues{8});
}

} // namespace
} // namespace rb
