#include "Harness.h"

#include "windowing/drawing/PngData.h"

#include <zlib.h>

namespace rb {
namespace {

/// Without this, nearly every mutation would end at a checksum.
TBytes WithRightChecksums(TByteSpan input) {
    constexpr int SignatureSize = 8, TypeSize = 4;
    TBytes file(input.begin(), input.end());
    TByteReader reader(input);
    reader.Skip(SignatureSize);
    while (reader.Has(sizeof(std::uint32_t))) {
        const std::int64_t size = std::int64_t{reader.ReadBigEndian<std::uint32_t>()} + TypeSize;
        if (!reader.Has(size + 4))
            break;
        const auto checksum = SwapBytes<std::uint32_t>(crc32(0, reader.Take(size).data(), size));
        std::memcpy(&file[reader.Position()], &checksum, sizeof checksum);
        reader.Skip(sizeof checksum);
    }
    return file;
}

TPngData Decode(TByteSpan file) {
    TByteReader reader(file);
    return DecodePng(reader);
}

} // namespace

void Fuzz(TByteSpan input) {
    const TPngData png = Decode(WithRightChecksums(input));
    std::vector<std::uint32_t> row(png.Width), rowAgain(png.Width);
    const TPngData again = Decode(EncodePng(png, 1));
    for (int y = 0; y < png.Height; ++y) {
        png.ReadPixels(y, row.data());
        again.ReadPixels(y, rowAgain.data());
        Require(row == rowAgain);
    }
}

} // namespace rb
