#include "plugin/ipc/InterProcessPipe.h"

#include "runtime/System.h"

namespace rb {

bool TInterProcessPipe::OpenMemory(const std::wstring& name, std::int64_t mappingSize) {
    FName = name.empty() ? GuidToString(CreateGuid()) : name;
    if (FMemory.Open(FName + L"_memory", mappingSize))
        return true;
    FName.clear();
    return false;
}

void TInterProcessPipe::CloseMemory() {
    FMemory.Close();
    FName.clear();
}

} // namespace rb
