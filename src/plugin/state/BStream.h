#pragma once

#include "plugin/vst3/Vst3Object.h"
#include "runtime/Stream.h"

namespace rb {

/// Shows a plugin a part of one of our streams as a VST 3 stream.
class TBStream final : public TVst3Object<IBStream> {
public:
    /// In `windowMode` the part is read-only. Otherwise `start` is 0, writes reach the source, and the source's
    /// position follows this stream's.
    TBStream(TStream* source, std::int64_t start, std::int64_t size, bool windowMode)
        : FSource(source), FStart(start), FSize(size), FWindowMode(windowMode) {}

    /// Lets go of the source, which may then die even though a plugin has kept a reference to this object.
    void Detach() { FSource = nullptr; }

    /// Reading past the end is no failure: it gives fewer bytes. A source that holds less than promised is one.
    tresult Read(void* buffer, std::int32_t count, std::int32_t* countRead) override;
    tresult Write(const void* buffer, std::int32_t count, std::int32_t* countWritten) override;
    /// Stops at either end.
    tresult Seek(std::int64_t position, std::int32_t mode, std::int64_t* result) override;
    tresult Tell(std::int64_t* position) override;

private:
    TStream* FSource;
    std::int64_t FStart;
    std::int64_t FSize;
    std::int64_t FPosition = 0;
    bool FWindowMode;
};

} // namespace rb
