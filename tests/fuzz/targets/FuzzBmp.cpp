#include "Harness.h"

#include "graphics/codecs/Bmp.h"
#include "graphics/codecs/RunLength.h"

void rb::Fuzz(TByteSpan input) {
    TByteReader file(input);
    ReadBmpFileHeader(file);
    const TBmpData data = ReadBmpData(file);
    if (data.Coded.empty()) {
        TouchRows(data.Rows);
        return;
    }
    // A few bytes of run-length data may rightly stand for a huge picture, which would only slow the search.
    const TDIBFormat& format = data.Rows.Format;
    const std::int64_t stride = DIBStride(format.Width, format.BitCount);
    if (stride * format.Height < 1 << 20)
        TouchRows(TDIBRows::InBlock(format, DecodeRunLength(data.Coded, format).data(), stride, true));
}
