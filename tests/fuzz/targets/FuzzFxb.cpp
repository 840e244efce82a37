#include "Harness.h"

#include "plugin/state/Fxb.h"

void rb::Fuzz(TByteSpan input) {
    const std::vector<TFxbRecord> records = ReadFxbChunks(input);
    const TBytes written = WriteFxbChunks(records);
    Require(ReadFxbChunks(written).size() == records.size());
}
