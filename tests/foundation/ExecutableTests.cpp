/*
 * Checks how files are sorted into kinds of executable, and how version texts are read from a
 * library's resources. The kinds are tested on real files, on a file that another handle holds
 * open, and on headers put together in memory, where one changed word or one missing byte decides
 * the outcome. The in-memory cases call DetectExecutableKind directly, while the others go through
 * a path.
 */
#include "foundation/ExecutableFile.h"
#include "foundation/Version.h"
#include "runtime/Handles.h"
#include "runtime/System.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

// The running test program serves as the sample of a 64-bit executable, so the tests must be built
// for 64 bits. The text file is longer than a DOS header, so it is turned down for its content and
// not for its size.
TEST(Executable, RealFilesAreClassified) {
    const TTempFolder folder;
    const struct {
        std::wstring Path;
        TExecutableKind Kind;
        TBitSize Bits;
    } cases[] = {
        {FixturePath(L"sibling.dll"), ekDll64, bit64},
        {FixturePath(L"sibling32.dll"), ekDll32, bit32},
        {ModuleFileName(nullptr), ekExe64, bit64},
        {folder.Write(L"text.dll", std::string(200, 'x')), ekNone, bitUnknown},
        {folder.Write(L"empty.dll"), ekNone, bitUnknown},
        {folder.Path(L"missing.dll"), ekNone, bitUnknown},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GetExecutableKind(test.Path), test.Kind) << test.Path;
        EXPECT_EQ(MachineKindToBitSize(GetImageMachineKind(test.Path)), test.Bits) << test.Path;
    }
}

TEST(Executable, AWriterHidesOnlyTheMachineAndALockHidesEverything) {
    const TTempFolder folder;
    const std::wstring path = folder.Copy(FixturePath(L"sibling.dll"), L"busy.dll");
    // Under FILE_SHARE_READ a reader gets in if it tolerates the open writer itself, as
    // GetExecutableKind does. With 0 nobody else can open the file.
    for (const DWORD sharing : {FILE_SHARE_READ, 0}) {
        const TKernelHandle writer(
            CreateFileW(path.c_str(), GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(GetExecutableKind(path), sharing ? ekDll64 : ekUnreadable);
        // False here although the library is a 64-bit one: the answer also covers a file that
        // could not be read.
        EXPECT_FALSE(IsImage64Bit(path));
    }
}

TEST(Executable, OldAndDamagedHeaders) {
    using TWords = std::vector<std::pair<int, std::uint16_t>>; // By byte offset.
    // A minimal 32-bit program: the DOS header with its last page size, page count and relocation
    // offset, then at 0x3C the position of the new header, which starts at 64 with its signature
    // and machine.
    const TWords exe32 = {{0, 0x5A4D}, {2, 64}, {4, 1}, {0x18, 64}, {0x3C, 64}, {64, 0x4550}, {68, 0x14C}};
    // Each row patches that program and then cuts it to Size. The PE signature and file header
    // take 24 bytes from 64 on, so 88 is just enough and 87 is not. The word at 0x3E is the upper
    // half of the new header's position and throws it far beyond the file.
    const struct {
        const char* What;
        std::size_t Size;
        TWords Changes;
        TExecutableKind Kind;
    } cases[] = {
        {"the smallest PE file", 88, {}, ekExe32},
        {"an Itanium library", 88, {{68, 0x200}, {86, 0x2000}}, ekDll64},
        {"another machine", 88, {{68, 0xAA64}}, ekDos},
        {"a cut PE header", 87, {}, ekDos},
        {"the DOS header alone", 64, {}, ekDos},
        {"a cut DOS header", 63, {}, ekNone},
        {"a whole page that is not there", 88, {{2, 0}}, ekNone},
        {"a last page without a page count", 88, {{4, 0}}, ekExe32},
        {"relocations beyond the image", 88, {{0x18, 65}}, ekNone},
        {"a new header at the last byte", 88, {{0x3C, 87}}, ekUnreadable},
        {"a new header far away", 88, {{0x3E, 0xFFFF}}, ekUnreadable},
        {"an unknown signature", 88, {{64, 0x5858}}, ekDos},
        {"LE", 66, {{64, 0x454C}}, ekLE},
        {"an NE program", 79, {{64, 0x454E}}, ekNEExe},
        {"an NE library", 79, {{64, 0x454E}, {76, 0x8000}}, ekNELibrary},
        {"a cut NE header", 78, {{64, 0x454E}}, ekDos},
    };
    for (const auto& test : cases) {
        TBytes file(88);
        // The base goes in first, so that a row's changes overwrite it.
        for (const TWords& words : {exe32, test.Changes}) {
            for (const auto& word : words)
                std::memcpy(&file[word.first], &word.second, sizeof word.second);
        }
        // Cut only now, since the words are written at offsets that a shorter buffer would not
        // hold.
        file.resize(test.Size);
        EXPECT_EQ(DetectExecutableKind(file), test.Kind) << test.What;
    }
}

TEST(Version, ResourceIsReadInItsFirstTranslation) {
    const std::wstring path = FixturePath(L"sibling.dll");
    EXPECT_EQ(GetFileVersionValue(path, TVersionValue::CompanyName), L"Korvell");
    EXPECT_EQ(GetFileVersionValue(path, TVersionValue::Comments), L"A test library");
    // An entry that yields nothing gives an empty text, not an error.
    EXPECT_EQ(GetFileVersionValue(path, TVersionValue::ProductName), L"");
    // The text as stored, then with dots for the commas, then also without the trailing zero part.
    EXPECT_EQ(GetFileVersionText(path, 0), L"10, 0, 2, 0");
    EXPECT_EQ(GetFileVersionText(path, VersionNormalized), L"10.0.2.0");
    EXPECT_EQ(GetFileVersionText(path, VersionNormalized | VersionFormatted), L"10.0.2");
    EXPECT_EQ(GetFileVersionText(FixturePath(L"sibling32.dll"), VersionFormatted), L"");
}

} // namespace
} // namespace rb
