#include "plugin/ipc/BridgeShare.h"

#include "plugin/ipc/Bridge.h"
#include "runtime/Format.h"

namespace rb {

bool TBridgeShare::Open() {
    FOpen = true;
    return true;
}

bool TBridgeShare::Resize(std::int64_t size) {
    if (CanResize())
        FSize = size;
    return CanResize();
}

std::wstring TBridgeShare::ObjectName(std::wstring_view role) const {
    return Format(L"%s_%d_%s", FBridge.Name(), Index(), role);
}

bool TBridgeDataShare::Open() {
    const TLock lock(FLock);
    TBridgeShare::Open();
    return FMemory.Open(ObjectName(L"data"), FSize);
}

void TBridgeDataShare::Close() {
    const TLock lock(FLock);
    FMemory.Close();
    TBridgeShare::Close();
}

TSharedView TBridgeDataShare::View() const {
    const TLock lock(FLock);
    return FMemory.View();
}

} // namespace rb
