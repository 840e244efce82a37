#pragma once

#include "plugin/modules/ModuleAbi.h"
#include "runtime/Stream.h"

namespace rb {

/// A state or a preset on its way to or from a format module, which thus never touches the owner's stream.
class TGenericPluginStream final : public IAudioPluginStream {
public:
    TGenericPluginStream() = default;
    /// Holds the rest of `source`, and stands at its start.
    explicit TGenericPluginStream(TStream& source) : FMemory(source.ReadToEnd()) {}

    /// Writes all that it holds, wherever the module has left the position. Raises EWriteError when a write of the
    /// module's was lost, since a module need not check.
    void WriteTo(TStream& target) const;

    std::int64_t GetSize() override { return FMemory.Size(); }
    std::int64_t GetPosition() override { return FMemory.Position(); }
    void SetPosition(std::int64_t position) override { FMemory.SetPosition(position); }
    std::int32_t Read(void* buffer, std::int32_t count) override;
    std::int32_t Write(const void* buffer, std::int32_t count) override;

private:
    TMemoryStream FMemory;
    bool FWriteFailed = false;
};

} // namespace rb
