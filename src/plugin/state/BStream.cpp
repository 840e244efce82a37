/*
 * Presents FSize bytes of a source, from FStart on, as a stream with a position of its own. Read
 * and Write go through OnSource, which answers kNotInitialized once Detach has cleared the source,
 * while Tell needs the stored position alone. In window mode Seek moves just that position, as
 * Read seeks the source itself.
 */
#include "plugin/state/BStream.h"

namespace rb {

namespace {

template <typename Operation>
tresult OnSource(TStream* source, Operation operation) {
    return source ? AnswerPlugin(L"TBStream", operation) : kNotInitialized;
}

} // namespace

tresult TBStream::Read(void* buffer, std::int32_t count, std::int32_t* countRead) {
    StoreResult(countRead, 0);
    return OnSource(FSource, [&] {
        // With FSize 100 and FPosition 90, a request for 20 bytes is cut to 10 and still succeeds.
        const auto wanted = std::min<std::int64_t>(count, FSize - FPosition);
        if (wanted <= 0)
            return kResultOk;
        if (FSource->Seek(FStart + FPosition, soBeginning) != FStart + FPosition)
            return kResultFalse;
        const std::int64_t delivered = FSource->Read(buffer, wanted);
        FPosition += delivered;
        StoreResult(countRead, static_cast<std::int32_t>(delivered));
        return delivered == wanted ? kResultOk : kResultFalse;
    });
}

tresult TBStream::Write(const void* buffer, std::int32_t count, std::int32_t* countWritten) {
    StoreResult(countWritten, 0);
    if (FWindowMode)
        return kNotImplemented;
    return OnSource(FSource, [&] {
        StoreResult(countWritten, static_cast<std::int32_t>(FSource->Write(buffer, std::max(count, 0))));
        FPosition = FSource->Position();
        FSize = std::max(FSize, FPosition);
        return kResultOk;
    });
}

tresult TBStream::Seek(std::int64_t position, std::int32_t mode, std::int64_t* result) {
    const std::int64_t origin = mode == kIBSeekCur ? FPosition : mode == kIBSeekEnd ? FSize : 0;
    // Clamping the offset, not the sum, avoids overflow: from position 30 of 100, it is held
    // between -30 and 70.
    FPosition = origin + std::clamp(position, -origin, FSize - origin);
    StoreResult(result, FPosition);
    if (FWindowMode)
        return kResultOk;
    return OnSource(FSource, [&] {
        FSource->SetPosition(FPosition);
        return kResultOk;
    });
}

tresult TBStream::Tell(std::int64_t* position) {
    StoreResult(position, FPosition);
    return kResultOk;
}

} // namespace rb
