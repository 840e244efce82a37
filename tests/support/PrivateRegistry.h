#pragma once

#include "runtime/Registry.h"

namespace rb {

/// While it lives, this process finds HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE empty, and no other sees its writes.
class TPrivateRegistry {
public:
    TPrivateRegistry();
    TPrivateRegistry(const TPrivateRegistry&) = delete;
    TPrivateRegistry& operator=(const TPrivateRegistry&) = delete;
    ~TPrivateRegistry();

private:
    std::wstring FPath;
    TRegistryKey FUser;
    TRegistryKey FMachine;
};

} // namespace rb
