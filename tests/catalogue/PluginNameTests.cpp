/*
 * Checks the text rules of the catalogue: class labels and folders, class IDs, bitness suffixes,
 * safe file names and path macros. Most tests run a table of inputs and expected texts through one
 * function. None of them touches the disk, since the functions work on the strings alone.
 */
#include "catalogue/database/DatabaseNames.h"
#include "catalogue/formats/PluginFiles.h"
#include "catalogue/paths/PathMacros.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using TCases = std::initializer_list<std::pair<std::wstring, std::wstring>>;
using enum TVerifiedAnswer;

// A value without a known class: it has no other variant and its label is empty.
constexpr auto Unlisted = static_cast<TPlugClass>(6);

TEST(PlugClass, LabelsVariantsAndFolders) {
    EXPECT_EQ(PlugClassVariant(false, pcVST3Effect), pcVST3Generator);
    EXPECT_EQ(PlugClassVariant(true, pcNativeGenerator), pcNativeEffect);
    EXPECT_EQ(PlugClassVariant(false, Unlisted), Unlisted);

    // A category folder starts with Effects or Generators only when the kind has been verified. In
    // an ID key, an unknown bit size leaves its field empty but keeps both colons.
    for (const auto& [actual, expected] : TCases{
             {PlugClassToText(pcVSTGenerator, true), L"VSTi"},
             {PlugClassToText(pcDirectXEffect, false), L"DirectX (fx)"},
             {PlugClassToText(pcAudioUnitGenerator, false), L"AudioUnit (gen)"},
             {PlugClassToText(Unlisted, false), L""},
             {CategoryFolder(pcVST3Generator, No, Yes), L"Generators\\VST3\\"},
             {CategoryFolder(pcDirectXEffect, Yes, No), L"Effects\\"},
             {CategoryFolder(pcVSTEffect, NotVerified, NotVerified), L"VST\\"},
             {MakeVerifiedIDKey(L"1234", pcVSTGenerator, bit64), L"VST:64:1234"},
             {MakeVerifiedIDKey(L"x", pcVST3Generator, bitUnknown), L"VST3::x"},
         })
        EXPECT_EQ(actual, expected);
}

TEST(PlugClass, AVst2PluginHasAClassIDMadeOfItsIDAndName) {
    // The sixteen bytes are VST, the ID with its high byte first and nine characters of the name
    // in lower case, padded with zeros: 1234 is 000004D2 and abc is 61 62 63. The last argument
    // turns the T into an E. A wide character keeps only its low byte, so U+0141 becomes 41.
    EXPECT_EQ(GuidToString(VST2IDToClassID(L"Abc", 1234, false)), L"{56535400-0004-D261-6263-000000000000}");
    EXPECT_EQ(GuidToString(VST2IDToClassID(L"\u0141 Long Name", -2, true)), L"{565345FF-FFFF-FE41-206C-6F6E67206E61}");

    TPluginFileInfo file{.Name = L"Abc"};
    // Without a unique ID there is no class ID, and this empty answer is not kept: once the ID is
    // set, the next call computes the value and stores it in the file.
    EXPECT_TRUE(file.GetClassID().IsNull());
    file.UniqueID = 1234;
    file.GetClassID();
    EXPECT_EQ(file.ClassID, VST2IDToClassID(L"abc", 1234, false));
}

TEST(PluginNames, BitnessSuffixesComeAndGo) {
    // A suffix counts only at the end of the file name, so the folder "P 64" and a leading 64
    // survive.
    for (const auto& [name, stripped] : TCases{{L"Synth (64bit).dll", L"Synth.dll"},
                                               {L"Synth_x64.dll", L"Synth.dll"},
                                               {L"Bass64.dll", L"Bass.dll"},
                                               {L"Model 32.dll", L"Model.dll"},
                                               {L"C:\\P 64\\Synth [x86].dll", L"C:\\P 64\\Synth.dll"},
                                               {L"A_64_64.dll", L"A_64_64.dll"},
                                               {L"64 Voices.dll", L"64 Voices.dll"}})
        EXPECT_EQ(StripBitnessSuffix(name), stripped);

    EXPECT_EQ(AddBitnessSuffix(L"Synth", bit64), L"Synth [64bit]");
    // An existing suffix is recognised in any case and not added twice. 32-bit names get none.
    EXPECT_EQ(AddBitnessSuffix(L"Synth [64BIT]", bit64), L"Synth [64BIT]");
    EXPECT_EQ(AddBitnessSuffix(L"Synth", bit32), L"Synth");
}

TEST(PluginNames, ANameFromAPluginIsMadeSafeAndAnOrdinaryOneStays) {
    const std::wstring longest(MaxSanitizedLength, L'x');
    // Each forbidden character becomes one dash, and so does a leading dot. Device names get a
    // dash in front, even with an extension. The explicit length 11 keeps the zero character in
    // the input. The guitar sign takes two UTF-16 units of which only one would fit, so both are
    // dropped rather than split.
    for (const auto& [name, safe] : TCases{{L".a/b:c", L"-a-b-c"},
                                           {L"..\\..\\x", L"-.-..-x"},
                                           {std::wstring(L"a\0b\r\n|?*\"<>", 11), L"a-b--------"},
                                           {L"con", L"-con"},
                                           {L"NUL.x", L"-NUL.x"},
                                           {L"Lpt1 .txt", L"-Lpt1 .txt"},
                                           {longest + L"y", longest},
                                           {longest.substr(1) + L"\U0001F3B8", longest.substr(1)},
                                           {L"Console 1.5 (Caf\u00E9)", L"Console 1.5 (Caf\u00E9)"},
                                           {L"Comb", L"Comb"},
                                           {L"", L""}})
        EXPECT_EQ(SanitizeFileName(name), safe);
}

TEST(PluginNames, MacrosStandForWholeFolders) {
    // The folder matches in any case but only as a whole, so C:\Host2 is left alone.
    for (const auto& [path, contracted] : TCases{{L"C:\\Host\\Plugins\\x.dll", L"%TLPath%\\Plugins\\x.dll"},
                                                 {L"C:\\Host", L"%TLPath%"},
                                                 {L"C:\\Host2\\x", L"C:\\Host2\\x"}})
        EXPECT_EQ(ContractPathMacro(path, L"c:\\host\\", HostFolderMacro), contracted);
    EXPECT_EQ(ContractPathMacro(L"\\x", L"", HostFolderMacro), L"\\x");

    // Each occurrence is replaced, and the folder goes in lower case and without its closing
    // backslash.
    EXPECT_EQ(ExpandPathMacro(L"%tlpath%\\A;%TLPath%", L"C:\\Host\\", HostFolderMacro), L"c:\\host\\A;c:\\host");
    EXPECT_EQ(ExpandPathMacro(L"%TLPath%\\A", L"", HostFolderMacro), L"\\A");

    // Names become relative to the installed folder below the database; a file beside that folder
    // keeps its full path.
    EXPECT_EQ(MakeDBRelative(L"c:\\db", L"C:\\DB\\installed\\Effects\\A.nfo"), L"Effects\\A.nfo");
    EXPECT_EQ(MakeDBRelative(L"c:\\db", L"C:\\DB\\A.nfo"), L"C:\\DB\\A.nfo");
}

} // namespace
} // namespace rb
