/*
 * Adapts a memory stream to the plugin's stream interface, with one position shared by reading,
 * writing and seeking.
 */
#include "plugin/vst3/VST3BStream.h"

namespace rb {

IBStream* TVST3BStream::Rewind() {
    FMemory.SetPosition(0);
    return this;
}

tresult TVST3BStream::Read(void* buffer, std::int32_t count, std::int32_t* countRead) {
    StoreResult(countRead, static_cast<std::int32_t>(FMemory.Read(buffer, count)));
    return kResultOk;
}

tresult TVST3BStream::Write(const void* buffer, std::int32_t count, std::int32_t* countWritten) {
    // Zeroed first, so that a write that raises reports no bytes written.
    StoreResult(countWritten, 0);
    return AnswerPlugin(L"TVST3BStream.Write", [&] {
        StoreResult(countWritten, static_cast<std::int32_t>(FMemory.Write(buffer, count)));
        return kResultOk;
    });
}

tresult TVST3BStream::Seek(std::int64_t position, std::int32_t mode, std::int64_t* result) {
    if (mode == kIBSeekSet)
        FMemory.Seek(position, soBeginning);
    else if (mode == kIBSeekCur)
        FMemory.Seek(position, soCurrent);
    else if (mode == kIBSeekEnd)
        FMemory.Seek(position, soEnd);
    // The position is reported after any move, so seeking by 0 from the current position simply
    // asks where the stream is.
    return Tell(result);
}

tresult TVST3BStream::Tell(std::int64_t* position) {
    StoreResult(position, FMemory.Position());
    return kResultOk;
}

} // namespace rb
