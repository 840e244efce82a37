#pragma once

#include "graphics/bitmap/DIB.h"
#include "support/Printers.h"

#include <gtest/gtest.h>
#include <vector>

namespace rb {

/// The stored values of a whole bitmap, row by row: indices, packed channels or colours.
using TValues = std::vector<std::uint32_t>;

inline std::uint8_t* StoredRow(const TDIB& dib, int y) {
    return dib.ScanLine(y - dib.OriginY()) - dib.OriginX() * dib.BytesPerPixel();
}

inline TValues ValuesOf(const TDIB& dib) {
    TValues values;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            values.push_back(ReadRowValue(StoredRow(dib, y), x, dib.BitCount()));
    return values;
}

/// Too few values are repeated.
inline void SetValues(TDIB& dib, const TValues& values) {
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            WriteRowValue(StoredRow(dib, y), x, dib.BitCount(), values[(y * dib.Width() + x) % values.size()]);
}

template <typename Bitmap = TDIB>
std::unique_ptr<Bitmap> MakeDIB(int width, int height, int bitCount, const TValues& values, bool memoryOnly = true) {
    auto dib = Bitmap::CreateSize(width, height, bitCount, memoryOnly);
    SetValues(*dib, values);
    return dib;
}

/// As 0x00RRGGBB, whatever the format.
inline TValues ColorsOf(const TDIB& dib) {
    const auto copy = TDIB::CreateCopy(dib, true);
    copy->SetBitCount(24);
    return ValuesOf(*copy);
}

} // namespace rb
