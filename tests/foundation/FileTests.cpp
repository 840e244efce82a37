/*
 * Exercises the file helpers on real files in temporary folders: sizes and lines, free names,
 * deletion of whole trees, search and listing. The deletion tests matter most, since a fault there
 * destroys data; they place a file behind a link, or on a drive made for the purpose, and check
 * that it survives. The search and listing tests build small trees in which order, attributes and
 * bitness decide the result.
 */
#include "foundation/Files.h"
#include "foundation/TextFile.h"
#include "runtime/Files.h"
#include "support/TestFiles.h"
#include "support/UnixLink.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using TNames = std::vector<std::wstring>;

TEST(Files, SizeExistenceAndLines) {
    const TTempFolder folder;
    const std::wstring path = folder.Write(L"a.nfo", "x=1\r\ny=2");
    EXPECT_TRUE(FileExistsQuiet(path));
    EXPECT_FALSE(FileExistsQuiet(folder.Path()));
    EXPECT_EQ(GetFileSizeOf(path), 8);
    // A missing file counts as size 0, just like an empty one.
    EXPECT_EQ(GetFileSizeOf(folder.Path(L"missing")), 0);

    TTextFile file;
    EXPECT_TRUE(CanOpenTextFile(file, path));
    EXPECT_EQ(file.Lines, (TNames{L"x=1", L"y=2"}));
    // A failed open also drops the lines of the file read before.
    EXPECT_FALSE(CanOpenTextFile(file, folder.Path(L"missing")));
    EXPECT_TRUE(file.Lines.empty());
}

// A free name comes back unchanged. The rows build on each other, because the files stay: by the
// time Song.wav asks, Song_2 and Song_3 exist, so it gets Song_4. Digits without an underscore are
// no number, so Mix1 becomes Mix1_2.
TEST(Files, UniqueNamesContinueTheNumbering) {
    const TTempFolder folder;
    EXPECT_EQ(MakeUniqueFileName(folder.Path(L"Free_3.wav")), folder.Path(L"Free_3.wav"));
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Song_2.wav", L"Song_3.wav"}, {L"Song.wav", L"Song_4.wav"}, {L"Song_7.wav", L"Song_8.wav"},
        {L"Take_.wav", L"Take_1.wav"},  {L"a_x.txt", L"a_x_2.txt"},   {L"Mix1", L"Mix1_2"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(MakeUniqueFileName(folder.Write(test.first)), folder.Path(test.second));
        // Occupies the name just handed out, so that later rows have to step past it.
        folder.Write(test.second);
    }
}

TEST(Files, DeletingATreeTakesReadOnlyFilesButNothingBehindALink) {
    const TTempFolder folder;
    const std::wstring outside = folder.Write(L"outside\\keep.txt");
    SetFileAttributesW(folder.Write(L"tree\\sub\\locked.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    folder.Write(L"tree\\noextension");
    EXPECT_TRUE(DeleteFolderTree(folder.Path(L"tree")));
    EXPECT_FALSE(DirectoryExists(folder.Path(L"tree")));
    EXPECT_FALSE(DeleteFolderTree(folder.Path(L"tree")));

    const std::wstring inside = folder.Write(L"linked\\file.txt");
    const TUnixLink link(UnixName(folder.Path(L"linked\\link")), folder.Path(L"outside"));
    // Makes sure that the link really leads outside; if it did not, the file there would survive
    // for the wrong reason.
    ASSERT_TRUE(FileExists(folder.Path(L"linked\\link\\keep.txt")));
    // First the link itself is the target, then the folder around it. What counts is that the file
    // inside goes and the one behind the link stays.
    DeleteFolderTree(folder.Path(L"linked\\link"));
    DeleteFolderTree(folder.Path(L"linked"));
    EXPECT_FALSE(FileExists(inside));
    EXPECT_TRUE(FileExists(outside));
}

TEST(Files, TheRootOfADriveIsNeverDeleted) {
    // A drive of its own, so that a fault here can harm nothing else.
    const TTempFolder folder;
    const std::wstring file = folder.Write(L"sub\\keep.txt");
    // Wine maps drive letters through links in this folder, so the link turns the temporary folder
    // into drive R:.
    const TUnixLink drive(UnixName(BuildPath(L"wine\\dosdevices")) + "/r:", folder.Path());
    ASSERT_TRUE(FileExists(L"R:\\sub\\keep.txt"));
    // Different spellings of the same root, among them one that gets there through "..", so
    // comparing the text with "R:\" would not be enough.
    for (const wchar_t* root : {L"R:", L"R:\\", L"R:/", L"R:\\sub\\..", L"\\\\?\\R:\\"}) {
        EXPECT_FALSE(DeleteFolderTree(root)) << root;
        EXPECT_TRUE(FileExists(file)) << root;
    }
}

TEST(Files, TreeSearchFiltersByBitSizeAndCanBeAborted) {
    const TTempFolder folder;
    const std::wstring shallow = folder.Copy(FixturePath(L"sibling32.dll"), L"a\\Plug.dll");
    const std::wstring deep = folder.Copy(FixturePath(L"sibling.dll"), L"a\\b\\Plug.dll");
    // Both libraries match, and the one nearer the top is found first. With Only64 the search
    // passes over it and goes on down.
    EXPECT_EQ(FindFileInTree(L"Plug.dll", folder.Path(), {}, TBitFilter::Any), shallow);
    EXPECT_EQ(FindFileInTree(L"Plug.dll", folder.Path(), {}, TBitFilter::Only64), deep);
    EXPECT_EQ(FindFileInTree(L"Plug.dll", folder.Path(L"a\\b\\"), {}, TBitFilter::Only32), L"");

    int asked = 0;
    // The counter runs on across both searches and says yes to every second question. The first
    // search still finds its file; the second returns empty although the 64-bit library is there.
    const auto abortInSecondFolder = [&] { return ++asked % 2 == 0; };
    EXPECT_EQ(FindFileInTree(L"Plug.dll", folder.Path(), abortInSecondFolder, TBitFilter::Only32), shallow);
    EXPECT_EQ(FindFileInTree(L"Plug.dll", folder.Path(), abortInSecondFolder, TBitFilter::Only64), L"");
}

TEST(Files, ScanListsSubfoldersFirstInNaturalOrder) {
    const TTempFolder folder;
    for (const wchar_t* name : {L"10 b.fx", L"9 a.FX", L"Y.fx", L"x.fx", L"z.txt", L"10\\q.fx", L"2\\deep\\p.fx"})
        folder.Write(name);
    SetFileAttributesW(folder.Write(L"hidden.fx").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(folder.Write(L"system.fx").c_str(), FILE_ATTRIBUTE_SYSTEM);
    const auto scan = [&](const TNames& extensions, int options) {
        // The entry put in beforehand shows that a scan appends to the list and does not clear it.
        TNames list{L"kept"};
        EXPECT_TRUE(ScanFolderFiles(folder.Path(), extensions, list, options));
        return list;
    };

    // Extensions match in either case. Numbers sort by value, so 2 comes before 10 and "9 a"
    // before "10 b", and a folder's subfolders come before its own files.
    EXPECT_EQ(scan({L".FX"}, ScanRelativeNames | ScanDropExtensions | ScanSubfolders),
              (TNames{L"kept", L"2\\deep\\p", L"10\\q", L"9 a", L"10 b", L"x", L"Y"}));
    // No extensions means no filter. ScanHidden brings in the hidden file but not the system one.
    EXPECT_EQ(scan({}, ScanRelativeNames | ScanHidden),
              (TNames{L"kept", L"9 a.FX", L"10 b.fx", L"hidden.fx", L"x.fx", L"Y.fx", L"z.txt"}));
    EXPECT_EQ(scan({L".DOC", L".TXT"}, 0), (TNames{L"kept", folder.Path(L"z.txt")}));
    // Reports through the return value whether there is a match and leaves the list as it was.
    EXPECT_EQ(scan({}, ScanTestOnly), TNames{L"kept"});

    TNames list;
    // The folder has no files of its own, just one further down, so the answer depends on
    // ScanSubfolders.
    EXPECT_FALSE(ScanFolderFiles(folder.Path(L"2"), {}, list, 0));
    EXPECT_TRUE(ScanFolderFiles(folder.Path(L"2"), {}, list, ScanSubfolders | ScanTestOnly));
    EXPECT_FALSE(ScanFolderFiles(L"", {}, list, 0));
    EXPECT_TRUE(list.empty());
}

} // namespace
} // namespace rb
