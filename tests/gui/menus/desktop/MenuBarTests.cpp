/*
 * Drives a menu bar that mirrors the items of a popup menu, and checks its layout and how mouse
 * and keys lead from one menu to the next. Visible items become entries, separators included, so
 * File, Edit and View have the indexes 0, 2 and 3, with the separator at 1. Drive runs the given
 * steps in order and returns false when the menu has closed by the end.
 */
#include "MenuTest.h"
#include "graphics/text/QuickFont.h"
#include "gui/menus/NewMenu.h"

namespace rb {
namespace {

class MenuBar : public TMenuTest {
protected:
    MenuBar() {
        AddSubmenu(L"&File", L"Open");
        Add(L"-");
        Add(L"Hidden").Visible = false;
        AddSubmenu(L"&Edit", L"Undo");
        AddSubmenu(L"&View", L"Zoom");
        Bar.SetMirrorMenu(Menu.get());
    }

    TPoint PointOfEntry(int index) const {
        const TNewMenuItem& entry = Bar.Entries().at(index);
        return Bar.ClientToScreen({(entry.LeftEdge + entry.RightEdge) / 2, 10});
    }
    auto Open(int index) {
        // The point is worked out when the step runs, so it fits the layout of that moment.
        return [=, this] { ClickAt(PointOfEntry(index)); };
    }
    auto ExpectEntry(int index) {
        return [=, this] {
            EXPECT_EQ(Bar.HotIndex(), index);
            EXPECT_EQ(Top().ShownItem(), Bar.Entries()[index].SourceItem.get());
            // The bar is 22 high, so the menu covers its last row of pixels.
            EXPECT_EQ(Top().BoundsRect().TopLeft(), Bar.ClientToScreen({Bar.Entries()[index].LeftEdge, 21}));
        };
    }

    TNewMenu& Bar = Add<TNewMenu>(TRect::FromBounds(20, 100, 300, 22));
};

TEST_F(MenuBar, EntriesShareTheSpareWidth) {
    const auto widthOf = [&](const wchar_t* text) { return Bar.QuickFont().TextExtent(text).Width; };
    for (const int width : {300, 380}) {
        Bar.SetWidth(width);
        // The separator takes a share as well, hence 4. With a width of 300 and captions of 30, 30
        // and 40, a share is 50: File ends at 83, Edit starts at 130 and View at 207.
        const double share = (width - widthOf(L"FILE") - widthOf(L"EDIT") - widthOf(L"VIEW")) / 4.0;
        ASSERT_EQ(Bar.Entries().size(), 4u);
        EXPECT_EQ(Bar.Entries()[0].RightEdge, Round(widthOf(L"FILE") + share) + 3);
        EXPECT_EQ(Bar.Entries()[2].LeftEdge, Round(widthOf(L"FILE") + 2 * share));
        EXPECT_EQ(Bar.Entries()[3].LeftEdge, Round(width - widthOf(L"VIEW") - share) - 3);
        EXPECT_EQ(Bar.Entries()[3].RightEdge, width);
    }
}

TEST_F(MenuBar, AfterAPressTheMouseGoesFromMenuToMenu) {
    MoveMouse(PointOfEntry(2));
    EXPECT_EQ(Bar.HotIndex(), -1);
    const auto moveTo = [&](int index) { return [=, this] { queued::MoveMouse(PointOfEntry(index)); }; };
    // Moving onto the separator leaves the File menu open; only the next real entry replaces it.
    EXPECT_FALSE(Drive(Open(0), ExpectEntry(0), moveTo(1), ExpectEntry(0), moveTo(2), ExpectEntry(2),
                       Click(Bar.Entries()[2].SourceItem->Item(0))));
    EXPECT_EQ(Clicked, TCaptions{L"Undo"});
    EXPECT_EQ(Bar.HotIndex(), -1);
    EXPECT_EQ(StaleArea(), TRect{});

    EXPECT_FALSE(Drive(Open(0), [&] { queued::ClickAt(PointOfEntry(0)); })) << "a second click only closes";
}

TEST_F(MenuBar, LeftAndRightWrapAndSkipSeparators) {
    // The second Right is pressed with "Undo" highlighted, which has no submenu to open, so it
    // moves on to the View menu.
    EXPECT_FALSE(Drive(Open(0), Key(VK_RIGHT), ExpectEntry(2), Key(VK_DOWN), Key(VK_RIGHT), ExpectEntry(3),
                       Key(VK_RIGHT), ExpectEntry(0), Key(VK_LEFT), ExpectEntry(3), Key(VK_ESCAPE)));
    EXPECT_EQ(QuickPopupMenuBar(), nullptr);
}

TEST_F(MenuBar, MenusCanOpenUpwardsAndDisabledOnesNotAtAll) {
    Menu->PopupAlign = Popup_Top;
    // The menu overlaps the first pixel row of the bar, as it does the last one when opening
    // downwards.
    Drive(Open(0), [&] { EXPECT_EQ(Top().BoundsRect().Bottom, Bar.ClientToScreen({0, 1}).Y); });
    Bar.Entries()[0].SourceItem->Enabled = false;
    EXPECT_FALSE(Drive(Open(0)));
}

} // namespace
} // namespace rb
