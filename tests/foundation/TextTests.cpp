#include "foundation/FileNames.h"
#include "foundation/KeyValue.h"
#include "foundation/ThreadStatus.h"
#include "foundation/Version.h"

#include <gtest/gtest.h>
#include <thread>

namespace rb {
namespace {

TEST(KeyValue, SplitsAtTheFirstEqualsSign) {
    const struct {
        const wchar_t *Line, *Key, *Value;
    } cases[] = {
        {L"a=b=c", L"a", L"b=c"}, {L"=x", L"", L"x"}, {L"a==", L"a", L"="}, {L"a=", L"", L""},
        {L"'a=b", L"", L""},      {L"a", L"", L""},   {L"", L"", L""},
    };
    for (const auto& test : cases) {
        const TKeyValue pair = SplitKeyValue(test.Line);
        EXPECT_EQ(pair.Key, test.Key) << test.Line;
        EXPECT_EQ(pair.Value, test.Value) << test.Line;
    }
    EXPECT_EQ(GetKeyValue(L"Name=Foo", L"NAME"), L"Foo");
    EXPECT_EQ(GetKeyValue(L"Name=Foo", L"Nam"), L"");
}

TEST(KeyValue, TokensAreTakenOneByOneAndMatchedExactly) {
    std::wstring text = L"x,,Z";
    for (const wchar_t* token : {L"x", L"", L"Z", L""})
        EXPECT_EQ(TakeToken(text), token);
    const std::wstring_view values[] = {L"z", L"Z", L"Z"};
    EXPECT_EQ(IndexOfText(L"Z", values), 1);
    EXPECT_EQ(IndexOfText(L"x", values), -1);
}

TEST(FileNames, FolderExtensionAndSuffixRules) {
    for (const wchar_t* name : {L"C:\\a.b\\Foo", L"C:\\a.b\\Foo.dll", L"C:\\a.b\\Foo_X64.vst"})
        EXPECT_EQ(MakeX64DllName(name), L"C:\\a.b\\Foo_x64.dll");
    EXPECT_EQ(FileNameWithoutExt(L"C:\\a.b\\c.d.e"), L"c.d");

    std::wstring path;
    AddTrailingBackslash(path);
    RemoveTrailingBackslash(path);
    EXPECT_EQ(path, L"");
    path = L"a\\\\";
    AddTrailingBackslash(path);
    RemoveTrailingBackslash(path);
    EXPECT_EQ(path, L"a\\");
}

TEST(FileNames, NaturalOrderComparesLeadingNumbers) {
    const wchar_t* const ascending[] = {L"", L"-20", L"9 z", L"10 b", L"99999999999", L"x", L"Y"};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_LT(CompareNatural(ascending[i - 1], ascending[i]), 0) << ascending[i];
        EXPECT_GT(CompareNatural(ascending[i], ascending[i - 1]), 0) << ascending[i];
    }
    EXPECT_EQ(CompareNatural(L"007 a", L"7 b"), 0);
    EXPECT_EQ(CompareNatural(L"1234567891", L"1234567899"), 0);
}

TEST(Version, WordsAreParsedLenientlyAndTrailingZerosDropped) {
    EXPECT_EQ(ParseVersionWords(L"70000.x.3.4.5"), (TVersionWords{4464, 0, 3, 4}));
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"2.0.0.0", L"2.0"}, {L"2.0.0.1", L"2.0.0.1"}, {L"2.1.5", L"2.1.5"}, {L"7", L"7.0"}, {L"", L"0.0"}};
    for (const auto& test : cases)
        EXPECT_EQ(FormatVersionWords(test.first), test.second);
}

TEST(ThreadStatus, ReachesOnlyTheCallbackOfTheReportingThread) {
    std::vector<std::wstring> reports;
    auto record = [&](TObject*, std::int32_t position, std::uint32_t total) {
        reports.push_back(ThreadStatus().Text + std::to_wstring(position) + L"/" + std::to_wstring(total));
    };
    ThreadStatus().Callback = decltype(TThreadStatus::Callback)::Of(record);
    std::thread([] { ReportThreadStatus(nullptr, L"Elsewhere", 1, 2); }).join();
    ReportThreadStatus(nullptr, L"Scanning", -5, 10);
    ThreadStatus().Callback = nullptr;
    ReportThreadStatus(nullptr, L"Unheard", 1, 2);

    EXPECT_EQ(reports, std::vector<std::wstring>{L"Scanning-5/10"});
    EXPECT_EQ(ThreadStatus().Text, L"Scanning");
}

} // namespace
} // namespace rb
