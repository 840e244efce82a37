/*
 * Checks the text helpers by example: conversion between UTF-16 and UTF-8, splitting and
 * comparing, number parsing, Format, GUIDs, paths and TStringList. The cases are mostly edges,
 * where a simpler implementation would give a different answer.
 */
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Guid.h"
#include "runtime/Paths.h"
#include "runtime/StringList.h"
#include "runtime/Text.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using TTexts = std::vector<std::wstring>;

TEST(Text, ConvertsUtf8AndReplacesWhatIsMalformed) {
    // The four characters take one, two, three and four bytes; the last is a surrogate pair in
    // UTF-16.
    EXPECT_EQ(ToUtf8(L"a\u00E9\u20AC\U0001F3B8"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB8");
    EXPECT_EQ(FromUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB8"), L"a\u00E9\u20AC\U0001F3B8");
    // Half a surrogate pair has no UTF-8 form and becomes U+FFFD.
    EXPECT_EQ(ToUtf8(L"\xD800!"), "\xEF\xBF\xBD!");
    // In turn: a stray continuation byte, a sequence cut short, an overlong slash, an encoded
    // surrogate and a value above U+10FFFF. Each gives one replacement as a whole, not one per
    // byte, and the "!" after it survives.
    for (const char* malformed : {"\x80!", "\xE2\x82!", "\xC0\xAF!", "\xED\xA0\x80!", "\xF4\x90\x80\x80!"})
        EXPECT_EQ(FromUtf8(malformed), L"\uFFFD!");
}

TEST(Text, FixedBuffersAreTerminatedAndNeverHoldHalfACharacter) {
    char buffer[5] = {'a', 'b', 'c', 'd', 'e'};
    // The array is full and has no terminator, so its size has to end the text.
    EXPECT_EQ(BoundedText(buffer), "abcde");
    // "ab" and the three bytes of the euro sign leave no room for the terminator in five bytes, so
    // the sign is dropped whole. With "a" alone, 1 + 3 + 1 fits exactly.
    CopyUtf8(buffer, L"ab\u20AC");
    EXPECT_STREQ(buffer, "ab");
    CopyUtf8(buffer, L"a\u20AC");
    EXPECT_STREQ(buffer, "a\xE2\x82\xAC");
}

TEST(Text, AFileIsDecodedByItsByteOrderMark) {
    using TFile = std::vector<std::uint8_t>;
    // Without a mark, 0x80 is the euro sign as in Windows-1252. The others are marked as UTF-8,
    // little-endian UTF-16 with an odd last byte that is ignored, and big-endian UTF-16.
    for (const TFile& file : {TFile{0x80}, TFile{0xEF, 0xBB, 0xBF, 0xE2, 0x82, 0xAC}, TFile{0xFF, 0xFE, 0xAC, 0x20, 7},
                              TFile{0xFE, 0xFF, 0x20, 0xAC}})
        EXPECT_EQ(DecodeTextFile(file), L"\u20AC");
}

TEST(Text, SplitsAndCompares) {
    EXPECT_EQ(Split(L",a,,", L','), (TTexts{L"", L"a", L"", L""}));
    // CR LF is one break, a lone CR or LF is one too, and a break at the end adds no empty line.
    EXPECT_EQ(SplitLines(L"a\r\n\nb\r\rc\n"), (TTexts{L"a", L"", L"b", L"", L"c"}));
    // Inserted text is not searched again, or this would not end.
    EXPECT_EQ(ReplaceAll(L"aXaa", L"a", L"aa"), L"aaXaaaa");
    // By plain character codes "a" comes after "A", which would turn this result round.
    EXPECT_LT(CompareText(L"ab", L"AC"), 0);
    EXPECT_GT(CompareText(L"abc", L"AB"), 0);
    // SameText does not fold the case of Cyrillic letters; WideSameText does.
    EXPECT_FALSE(SameText(L"\u0436", L"\u0416"));
    EXPECT_TRUE(WideSameText(L"\u0436", L"\u0416"));
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    // Hexadecimal may use all 32 bits, so $FFFFFFFF is -1, while decimal 2147483648 is one above
    // INT_MAX and is refused.
    const std::pair<const wchar_t*, std::optional<int>> cases[] = {
        {L" -12", -12},      {L"+7", 7}, {L"$FFFFFFFF", -1}, {L"0x1f", 31}, {L"-2147483648", INT_MIN},
        {L"2147483648", {}}, {L"", {}},  {L"12a", {}},       {L"--1", {}},  {L"$", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseInt(text), expected) << text;
    EXPECT_EQ(ParseFloat(L" 1.5e2 "), 150);
    EXPECT_EQ(ParseFloat(L"1,5"), std::nullopt);
    // The sum is 0.30000000000000004 as a double, so the text is rounded to fewer digits.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), L"0.3");
}

TEST(Format, FillsPlaceholdersAndRefusesAMismatch) {
    // The argument "%s" is inserted as it is, not expanded again.
    EXPECT_EQ(Format(L"%s|%d|%.4x|%x|%3d|%u|100%%", L"%s", -5, 0x4B0, -1, 7, 4000000000u),
              L"%s|-5|04B0|FFFFFFFF|  7|4000000000|100%");
    // Refused in turn: an argument of the wrong type, a missing argument and a lone percent sign
    // at the end.
    EXPECT_THROW(Format(L"%d", L"text"), EConvertError);
    EXPECT_THROW(Format(L"%s %s", L"one"), EConvertError);
    EXPECT_THROW(Format(L"50%", 1), EConvertError);
}

TEST(Guid, TextFormRoundTrips) {
    const TGuid guid{0x01234567, 0x89AB, 0x0DEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
    EXPECT_EQ(GuidToString(guid), L"{01234567-89AB-0DEF-0123-456789ABCDEF}");
    EXPECT_EQ(ParseGuid(L"{01234567-89ab-0def-0123-456789abcdef}"), guid);
    // The last one has a digit in place of the first hyphen, so its length alone would not give it
    // away.
    for (const auto* text : {L"", L"{01234567-89AB-0DEF-0123-456789ABCDEx}", L"{01234567089AB-0DEF-0123-456789ABCDEF}"})
        EXPECT_EQ(ParseGuid(text), std::nullopt);
}

TEST(Paths, AreTakenApart) {
    // The extension is sought in the name alone, so the dot in "a.b" does not count. A root folder
    // keeps its backslash, because "C:" means the current folder of that drive.
    const struct {
        const wchar_t *Path, *Folder, *Name, *Extension;
    } cases[] = {
        {L"C:\\a.b\\c.d.dll", L"C:\\a.b", L"c.d.dll", L".dll"},
        {L"C:\\a.b\\c", L"C:\\a.b", L"c", L""},
        {L"C:\\c", L"C:\\", L"c", L""},
        {L"c.", L"", L"c.", L"."},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ExtractFileDir(row.Path), row.Folder);
        EXPECT_EQ(ExtractFileName(row.Path), row.Name);
        EXPECT_EQ(ExtractFileExt(row.Path), row.Extension);
    }
    EXPECT_EQ(IncludeTrailingBackslash(L""), L"");
}

TEST(StringList, KeepsObjectsWithTheirTextsAndReportsChanges) {
    TStringList list;
    int changes = 0;
    auto count = [&](TObject*) { ++changes; };
    list.OnChange = TNotifyEvent::Of(count);

    list.Add(L"b", 2);
    list.Insert(0, L"a", 1);
    list.Add(L"c", 3);
    list.Delete(0);
    // Deleting "a" moved "c" to index 1, and its object 3 moved with it. The search ignores case.
    EXPECT_EQ(list.Object(list.IndexOf(L"C")), 3);
    EXPECT_EQ(list.Text(), L"b\r\nc\r\n");
    EXPECT_THROW(list.Delete(2), EStringListError);
    // Two adds, an insert and a delete; the refused delete reports nothing.
    EXPECT_EQ(changes, 4);
}

} // namespace
} // namespace rb
