/*
 * Photographs menus while they are open. An open menu runs a message loop of its own, so the code
 * that opened it cannot go on; instead an idle handler takes the picture from inside that loop and
 * closes the menu, which lets the opening call return. AddMenu builds on this for popup menus and
 * adds a hook for restyling, while the menu bars use it directly. One list of items, with an
 * example of each kind, serves most of the exhibits.
 */
#include "gallery/GalleryPage.h"
#include "graphics/text/Glyphs.h"
#include "gui/menus/NewMenu.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "runtime/Scope.h"
#include "support/Pictures.h"
#include "windowing/Application.h"

namespace rb {
namespace {

using TRestyle = std::function<void(TQuickMenuProp&)>;

TQuickMenuItem& Add(TMenuItem& parent, std::wstring_view caption) {
    return *AddQuickMenuItem(parent, -1, caption, {});
}

void AddEveryKindOfItem(TMenuItem& root) {
    Add(root, L"&Reset").SetDefault(true);
    Add(root, L"&Copy value").ShortCut = TextToShortCut(L"Ctrl+C");
    Add(root, L"&Paste value").Enabled = false;
    Add(root, L"-");
    Add(root, L"Checked").SetChecked(true);
    Add(root, L"Not checked").AutoCheck = true;
    Add(root, L"-Pickup");
    for (const wchar_t* caption : {L"Neck", L"Bridge"}) {
        TMenuItem& item = Add(root, caption);
        item.RadioItem = item.AutoCheck = true;
        item.SetChecked(true);
    }
    Add(root, L"-A title that is far too long for this menu").Flags = {qmfEndEllipsis};
    Add(root, L"Drag & drop").Flags = {qmfDraggable, qmfNormalCaption};
    Add(root, L"Gutter glyph").ImageIndex = Glyph::Close;
    // The inner item is what makes its parent a submenu.
    Add(Add(root, L"Submenu"), L"Inner");
}

/// Runs `open`, and shows what `shown` looks like once the menu that it opens is up.
void AddOpenState(TGalleryPage& page, std::wstring_view caption, const std::function<void()>& open,
                  TControl* shown = nullptr) {
    // Captures locals by reference, which holds because `open` must not return before the menu has
    // closed. An `open` that merely posted a request would come back too early, with the handler
    // already taken off again.
    const auto takePicture = [&](TObject*, bool&) {
        page.AddPicture(caption, *Render(shown ? *shown : *OpenQuickPopupMenu()->TopWindow()));
        // Without this the menu's loop would go on and `open` would never return.
        CloseQuickPopup();
    };
    const TScopedValue onIdle(Application().OnIdle, decltype(TApplication::OnIdle)::Of(takePicture));
    open();
}

void AddMenu(TGalleryPage& page, std::wstring_view caption, TQuickPopupMenu& menu, const TRestyle& restyle = {}) {
    // The look belongs to the window, which exists only once the menu opens, so it is changed from
    // the opening event. The handler is set just for this one call; the next picture of the same
    // menu starts from the standard look.
    const auto applyLook = [&](TObject*, TQuickPopupMenuWindow& window) {
        if (restyle)
            restyle(window.MenuProp);
    };
    const TScopedValue onOpen(menu.OnOpenWindow, TOnOpenWindow::Of(applyLook));
    AddOpenState(page, caption, [&] { menu.Popup(0, 0); });
}

void AddLooks(TGalleryPage& page) {
    const auto menu = MakeComponent<TQuickPopupMenu>();
    AddEveryKindOfItem(menu->Items());
    AddMenu(page, L"Standard", *menu);
    AddMenu(page, L"Tinted", *menu, [](TQuickMenuProp& look) { look.Tint(MakeColor(110, 130, 178)); });
    AddMenu(page, L"Dark", *menu, [](TQuickMenuProp& look) { look.SetColorsFromBase(0xD8D0C8, 0x2060A0); });
    AddMenu(page, L"Scale 1.5", *menu, [](TQuickMenuProp& look) { look.SetScale(1.5f); });
}

void AddColumns(TGalleryPage& page) {
    const auto menu = MakeComponent<TQuickPopupMenu>();
    menu->SetOptions({poHideGutter, poHideSubArrows});
    for (int i = 0; i < 15; ++i) {
        TMenuItem& item = Add(menu->Items(), L"Preset number " + std::to_wstring(i + 1));
        // Item 6 starts a column with mbBreak and item 11 one with mbBarBreak, which makes three
        // columns of five, the last set off by a bar.
        item.Break = i == 5 ? mbBreak : i == 10 ? mbBarBreak : mbNone;
    }
    // The shift binds before the bitwise or: the upper half carries the glyph for the caption, and
    // the lower half says that the gutter has none.
    menu->Items().Item(1).ImageIndex = Glyph::Maximize << 16 | NoMenuGlyph;
    AddMenu(page, L"Breaks, and a caption glyph", *menu);
    menu->SetOptions({poSingleColumn});
    AddMenu(page, L"Scrolling", *menu);
}

void AddBars(TGalleryPage& page) {
    // Owned by the page rather than by a local pointer, because the bar that stays on the page
    // still needs it after this function returns.
    auto* menu = CreateComponent<TQuickPopupMenu>(&page);
    for (const wchar_t* caption : {L"&File", L"&Edit", L"-", L"&Options", L"&Help"})
        AddEveryKindOfItem(Add(menu->Items(), caption));
    const auto setUp = [&](TNewMenu& bar, TNewMenuStyle style) {
        bar.SetStyle(style);
        bar.SetColor(0x807868);
        bar.ExtraColor = 0x40C0FF;
        bar.QuickFont().SetName(L"P_Normal");
        bar.QuickFont().SetColor(0xF0F0F0);
        bar.SetMirrorMenu(menu);
    };
    setUp(page.Add<TNewMenu>(L"Click to open", 240, 24), CS_Normal);

    for (const TNewMenuStyle style : {CS_Normal, CS_Transparent}) {
        // The bar to be opened needs a visible window, and the page has none yet: OpenPage gives
        // it a parent only after its builder has finished. A form of its own, as large as the bar,
        // stands in for it.
        const auto form = MakeComponent<TForm>();
        auto& panel = *CreateComponent<TWPControlForm>(form.get());
        panel.SetColor(TGalleryPage::Background);
        panel.SetBounds(0, 0, 240, 24);
        panel.SetParent(form.get());
        auto& bar = page.AddTo<TNewMenu>(panel, panel.BoundsRect());
        setUp(bar, style);
        form->Show();
        // Handles the messages left over from showing the form before the idle handler is in
        // place.
        Application().ProcessMessages();
        // The last argument makes the picture one of the bar with its entry open, not of the menu
        // below it.
        AddOpenState(
            page, style == CS_Normal ? L"Open" : L"Transparent, open", [&] { bar.Perform(OpenMenuBarEntryMessage, 1); },
            &bar);
    }
}

} // namespace

void BuildMenusPage(TGalleryPage& page) {
    page.Heading(L"Popup menus");
    AddLooks(page);
    page.Heading(L"Columns");
    AddColumns(page);
    page.Heading(L"Menu bars");
    AddBars(page);
}

} // namespace rb
