#include "plugin/state/BStream.h"

#include "runtime/Logging.h"

namespace rb {

namespace {

template <typename Number>
void Answer(Number* place, std::int64_t value) {
    if (place)
        *place = static_cast<Number>(value);
}

/// The caller is a plugin, so a failure of the source must become a result.
template <typename Operation>
tresult OnSource(TStream* source, Operation operation) {
    if (!source)
        return kNotInitialized;
    try {
        return operation();
    } catch (...) {
        LogException(L"TBStream");
        return kResultFalse;
    }
}

} // namespace

tresult TBStream::Read(void* buffer, std::int32_t count, std::int32_t* countRead) {
    Answer(countRead, 0);
    return OnSource(FSource, [&] {
        const auto wanted = std::min<std::int64_t>(count, FSize - FPosition);
        if (wanted <= 0)
            return kResultOk;
        if (FSource->Seek(FStart + FPosition, soBeginning) != FStart + FPosition)
            return kResultFalse;
        const std::int64_t delivered = FSource->Read(buffer, wanted);
        FPosition += delivered;
        Answer(countRead, delivered);
        return delivered == wanted ? kResultOk : kResultFalse;
    });
}

tresult TBStream::Write(const void* buffer, std::int32_t count, std::int32_t* countWritten) {
    Answer(countWritten, 0);
    if (FWindowMode)
        return kNotImplemented;
    return OnSource(FSource, [&] {
        Answer(countWritten, FSource->Write(buffer, std::max(count, 0)));
        FPosition = FSource->Position();
        FSize = std::max(FSize, FPosition);
        return kResultOk;
    });
}

tresult TBStream::Seek(std::int64_t position, std::int32_t mode, std::int64_t* result) {
    const std::int64_t origin = mode == kIBSeekCur ? FPosition : mode == kIBSeekEnd ? FSize : 0;
    FPosition = origin + std::clamp(position, -origin, FSize - origin);
    Answer(result, FPosition);
    if (FWindowMode)
        return kResultOk;
    return OnSource(FSource, [&] {
        FSource->SetPosition(FPosition);
        return kResultOk;
    });
}

tresult TBStream::Tell(std::int64_t* position) {
    Answer(position, FPosition);
    return kResultOk;
}

} // namespace rb
