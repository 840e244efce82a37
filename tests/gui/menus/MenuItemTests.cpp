/*
 * Fills a popup menu from lists of text lines and checks the resulting tree, tags, clicks and
 * shortcuts without ever popping the menu up. The fixture owns the menu, and the items made
 * through its helpers share one handler that counts clicks. Fill appends to what the root already
 * holds, so a test that wants a fresh tree must clear the root first. Outline turns the tree back
 * into text for comparison.
 */
#include "gui/menus/QuickMenuItem.h"
#include "gui/menus/QuickPopupMenu.h"
#include "runtime/Scope.h"
#include "runtime/StringList.h"
#include "runtime/Text.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

/// Such as "a B(c d)".
std::wstring Outline(const TMenuItem& parent) {
    std::wstring text;
    for (const TMenuItem* item : parent.Items())
        text += item->Caption + (item->Count() > 0 ? L'(' + Outline(*item) + L')' : L"") + L' ';
    return Trim(text);
}

class MenuItems : public testing::Test {
protected:
    // Lines get the objects 10, 20, 30 and so on, and tags start from 100. The second line is thus
    // tagged 101 by index or 120 by object.
    void Fill(std::wstring_view lines, TMenuFolders folders, TMenuTags tags = TMenuTags::LineIndex) {
        TStringList list;
        for (const std::wstring& line : Split(lines, L' '))
            list.Add(line, 10 * (list.Count() + 1));
        FillQuickMenuFromList(Root, list, folders, 100, Bind<&MenuItems::Count>(this), {}, tags);
    }
    void Count(TObject*) { ++Clicks; }
    TQuickMenuItem& Add(std::wstring_view caption) {
        return *AddQuickMenuItem(Root, -1, caption, Bind<&MenuItems::Count>(this));
    }

    // Must stay declared before Root, whose initialiser dereferences it.
    TComponentPtr<TQuickPopupMenu> Menu = MakeComponent<TQuickPopupMenu>();
    TMenuItem& Root = Menu->Items();
    int Clicks = 0;
};

TEST_F(MenuItems, FoldersOfAListBecomeSubmenusOrTitles) {
    struct TCase {
        TMenuFolders Folders;
        const wchar_t* Lines;
        const wchar_t* Expected;
    };
    // Folders come before plain lines under Submenus and after them under Titles. A folder met
    // twice is gathered into one, but a folder named like the existing item "old" gets its own
    // submenu. Alternating makes A a title, B a submenu and C a title again.
    const TCase cases[] = {
        {TMenuFolders::Submenus, LR"(p A\x q B\z A\y)", L"old A(x y) B(z) p q"},
        {TMenuFolders::Submenus, LR"(A\x A\B\y old\z)", L"old A(B(y) x) old(z)"},
        {TMenuFolders::Submenus, LR"(\x)", L"old x"},
        {TMenuFolders::Titles, LR"(A\x B\z A\y p)", L"old p -A x y -B z"},
        {TMenuFolders::Alternating, LR"(A\B\C\x A\B\y)", L"old -A B(y -C x)"},
    };
    for (const TCase& example : cases) {
        Root.Clear();
        Add(L"old");
        Fill(example.Lines, example.Folders);
        EXPECT_EQ(Outline(Root), example.Expected);
    }

    Root.Clear();
    const TScopedValue noFolders(MenuPathSeparator, L"");
    Fill(LR"(A\x)", TMenuFolders::Submenus);
    EXPECT_EQ(Outline(Root), LR"(A\x)");
}

TEST_F(MenuItems, LinesOfAListArePlainTextButForSeparators) {
    Fill(L"R&B - -Title deFault", TMenuFolders::Submenus);
    EXPECT_TRUE(MenuItemFlagsOf(Root.Item(0)).Has(qmfNormalCaption));
    EXPECT_EQ(MenuLineKindOf(Root.Item(1)), TMenuLineKind::Separator);
    EXPECT_EQ(MenuLineKindOf(Root.Item(2)), TMenuLineKind::Title);
    EXPECT_TRUE(Root.Item(3).Default());
    // Separators and titles use up an index too: the fourth line has index 3, hence 100 + 3.
    EXPECT_EQ(Root.Item(3).Tag, 103);

    Fill(LR"(x -6dB\y)", TMenuFolders::Submenus, TMenuTags::LineObject);
    // The four earlier items remain, and the folder precedes the plain x, so "-6dB" is item 4. Its
    // leading dash does not make a folder a title.
    EXPECT_FALSE(Root.Item(4).IsLine());
    EXPECT_EQ(Root.Item(4).Item(0).Tag, 120);
}

TEST_F(MenuItems, ACheckedRadioItemIsNotClickedAgain) {
    TQuickMenuItem& item = Add(L"Sine");
    item.RadioItem = item.AutoCheck = true;
    item.Click();
    item.Click();
    EXPECT_TRUE(item.Checked());
    EXPECT_EQ(Clicks, 1);
}

TEST_F(MenuItems, AHiddenItemKeepsItsShortcutOnlyWhenItAsks) {
    TQuickMenuItem& item = Add(L"Undo");
    item.ShortCut = MakeShortCut(VK_F5, {});
    item.Visible = false;
    EXPECT_FALSE(Menu->IsShortCut({WM_KEYDOWN, VK_F5}));
    item.Flags.Include(qmfClickIfInvisible);
    // IsShortCut also runs the item, which is why one click has been counted afterwards.
    EXPECT_TRUE(Menu->IsShortCut({WM_KEYDOWN, VK_F5}));
    EXPECT_EQ(Clicks, 1);
}

} // namespace
} // namespace rb
