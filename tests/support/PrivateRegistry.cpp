/*
 * Points two predefined registry keys of this process at fresh keys below a GUID-named path, until
 * the destructor lifts both overrides.
 */
#include "support/PrivateRegistry.h"

#include "runtime/System.h"

namespace rb {

TPrivateRegistry::TPrivateRegistry()
    : FPath(L"Software\\Riffblade tests\\" + GuidToString(CreateGuid())),
      FUser(TRegistryKey::Create(HKEY_CURRENT_USER, FPath + L"\\User", KEY_ALL_ACCESS)),
      FMachine(TRegistryKey::Create(HKEY_CURRENT_USER, FPath + L"\\Machine", KEY_ALL_ACCESS)) {
    RegOverridePredefKey(HKEY_CURRENT_USER, FUser.Handle());
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, FMachine.Handle());
}

TPrivateRegistry::~TPrivateRegistry() {
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    // With the override still in place, this path would be looked up inside FUser.
    RegDeleteTreeW(HKEY_CURRENT_USER, FPath.c_str());
}

} // namespace rb
