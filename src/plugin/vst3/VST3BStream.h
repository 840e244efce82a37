#pragma once

#include "plugin/vst3/Vst3Object.h"
#include "runtime/Stream.h"

namespace rb {

/// A VST 3 stream with memory of its own, which carries states and programs to and from a plugin.
class TVST3BStream final : public TVst3Object<IBStream> {
public:
    TVST3BStream() = default;
    explicit TVST3BStream(TByteSpan bytes) : FMemory(bytes) {}

    const TBytes& Bytes() const { return FMemory.Bytes(); }
    /// Answers this stream, ready to be read from its start.
    IBStream* Rewind();

    /// Reading past the end is no failure: it gives fewer bytes.
    tresult Read(void* buffer, std::int32_t count, std::int32_t* countRead) override;
    tresult Write(const void* buffer, std::int32_t count, std::int32_t* countWritten) override;
    /// An unknown mode moves nothing.
    tresult Seek(std::int64_t position, std::int32_t mode, std::int64_t* result) override;
    tresult Tell(std::int64_t* position) override;

private:
    TMemoryStream FMemory;
};

} // namespace rb
