#include "plugin/ipc/SharedMemory.h"

#include <utility>

namespace rb {
namespace {

TKernelHandle OpenOrCreateMapping(const std::wstring& name, std::int64_t size) {
    if (TKernelHandle existing{ValidOrNull(OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str()))})
        return existing;
    return TKernelHandle(
        ValidOrNull(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, static_cast<DWORD>(size >> 32),
                                       static_cast<DWORD>(size), name.c_str())));
}

} // namespace

bool TSharedMemory::Open(const std::wstring& name, std::int64_t size) {
    Close();
    if (size <= 0 || !std::in_range<std::ptrdiff_t>(size))
        return false;
    TKernelHandle mapping = OpenOrCreateMapping(name, size);
    if (!mapping)
        return false;
    TMappedView view(MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, static_cast<SIZE_T>(size)));
    if (!view)
        return false;
    FName = name;
    FMapping = std::move(mapping);
    FView = TSharedView(std::move(view), size);
    return true;
}

void TSharedMemory::Close() {
    FView = {};
    FMapping.reset();
    FName.clear();
}

} // namespace rb
