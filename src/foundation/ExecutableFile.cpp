#include "foundation/ExecutableFile.h"

#include "runtime/Exceptions.h"
#include "runtime/FileStream.h"
#include "runtime/Files.h"

#include <utility>

namespace rb {
namespace {

/// Runs `detect` on the file's bytes. A plugin can be huge, so the file is mapped and only its headers are read.
template <typename Result>
Result Inspect(const std::wstring& path, TFileMode mode, Result (*detect)(TByteSpan), Result unreadable) {
    try {
        TFileStream file(path, mode);
        const std::int64_t size = file.Size();
        if (size == 0)
            return detect({}); // Windows does not map an empty file.
        const TKernelHandle mapping(CreateFileMappingW(file.Handle(), nullptr, PAGE_READONLY, 0, 0, nullptr));
        if (!mapping || !std::in_range<std::size_t>(size))
            return unreadable;
        const auto length = static_cast<std::size_t>(size);
        const TMappedView view(MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, length));
        return view ? detect({static_cast<const std::uint8_t*>(view.get()), length}) : unreadable;
    } catch (const EStreamError&) {
        return unreadable;
    }
}

} // namespace

TExecutableKind GetExecutableKind(std::wstring_view fileName) {
    const std::wstring path(fileName);
    return FileExists(path) ? Inspect(path, TFileMode::ReadShared, DetectExecutableKind, ekUnreadable) : ekNone;
}

TMachineKind GetImageMachineKind(std::wstring_view fileName) {
    return Inspect(std::wstring(fileName), TFileMode::Read, DetectMachineKind, TMachineKind::Unknown);
}

bool IsImage64Bit(std::wstring_view fileName) {
    return GetImageMachineKind(fileName) == TMachineKind::Bits64;
}

} // namespace rb
