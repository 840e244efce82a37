/*
 * Runs one fuzz target per input: its own exceptions count as a refusal, while an abort from
 * Require ends the process.
 */
#include "Harness.h"

#include "runtime/Exceptions.h"

#include <cstdlib>

namespace rb {

void Require(bool condition) {
    // Aborting instead of throwing keeps the catch in the entry point from swallowing a failed
    // check.
    if (!condition)
        std::abort();
}

void TouchRows(const TDIBRows& rows) {
    const TDIBFormat& format = rows.Format;
    Require(IsSupportedBitCount(format.BitCount) && IsValidDIBSize(format.Width, format.Height, format.BitCount));
    for (int y = 0; y < format.Height; ++y) {
        // With a width of 1 both entries are column 0, which is then read twice.
        for (const int x : {0, format.Width - 1})
            UnpackDIBPixel(format.BitFields, ReadRowValue(rows.Row(y), x, format.BitCount));
    }
}

} // namespace rb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        rb::Fuzz({data, size});
    } catch (const rb::Exception&) {
    }
    return 0;
}
