#pragma once

#include "runtime/System.h"

namespace rb {

/// The name that Linux has for a path.
inline std::string UnixName(const std::wstring& path) {
    return FindExport<char* (*)(const wchar_t*)>(GetModuleHandleW(L"kernel32"),
                                                 "wine_get_unix_file_name")(path.c_str());
}

/// A Linux link to a folder. Wine shows it as a reparse point, but can neither make nor remove one.
class TUnixLink {
public:
    TUnixLink(std::string unixName, const std::wstring& target) : FName(std::move(unixName)) {
        Run({"ln", "-sfn", UnixName(target).c_str(), FName.c_str(), nullptr});
    }
    ~TUnixLink() { Run({"rm", "-f", FName.c_str(), nullptr}); }

private:
    static void Run(std::initializer_list<const char*> command) {
        FindExport<LONG (*)(const char* const*, int wait)>(GetModuleHandleW(L"ntdll"),
                                                           "__wine_unix_spawnvp")(command.begin(), true);
    }

    std::string FName;
};

} // namespace rb
