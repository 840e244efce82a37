#pragma once

#include <string>

// Windows' special folders by CSIDL. Each ends in a backslash, or is empty when the shell has no such folder.

namespace rb {

constexpr int CsidlDocuments = 0x05;
constexpr int CsidlFonts = 0x14;
constexpr int CsidlProgramFiles = 0x26;
constexpr int CsidlCommonFiles = 0x2B;

std::wstring GetSpecialFolderPath(int csidl);
std::wstring GetDocumentsFolder();
std::wstring GetAppDataFolder();
std::wstring GetCommonAppDataFolder();

/// Without `x64`, the program-files and common-files folders are replaced by their 32-bit twins.
std::wstring GetProgramFilesFolder(int csidl, bool x64);

/// Never empty: the temporary folder stands in for one that the shell does not have.
std::wstring GetShellFolder(int csidl);

} // namespace rb
