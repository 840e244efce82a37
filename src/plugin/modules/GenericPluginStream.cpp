/*
 * Buffers a module's state in memory and reports a failed write only when the owner collects the
 * result.
 */
#include "plugin/modules/GenericPluginStream.h"

#include "runtime/Exceptions.h"

namespace rb {

void TGenericPluginStream::WriteTo(TStream& target) const {
    if (FWriteFailed)
        throw EWriteError(L"Out of memory while the plugin was writing its state");
    target.WriteBytes(FMemory.Bytes());
}

std::int32_t TGenericPluginStream::Read(void* buffer, std::int32_t count) {
    // A null buffer or a count of 0 or less moves nothing and answers 0.
    return buffer && count > 0 ? static_cast<std::int32_t>(FMemory.Read(buffer, count)) : 0;
}

std::int32_t TGenericPluginStream::Write(const void* buffer, std::int32_t count) {
    try {
        return buffer && count > 0 ? static_cast<std::int32_t>(FMemory.Write(buffer, count)) : 0;
    } catch (const std::exception&) {
        // Stays set, so later successful writes cannot hide the gap from WriteTo.
        FWriteFailed = true;
        return 0;
    }
}

} // namespace rb
