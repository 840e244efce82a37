/*
 * Drives the rename dialog from start to finish with typed keys and mouse clicks that run inside
 * its modal loop, then checks the values it hands back. Run shows the dialog for given start
 * values and performs the steps in order, so each step can rely on the input of the one before
 * having been handled. Inside a step, Dialog() finds the open form, also when one of its menus is
 * in front. The recent lists and the presets file name are shared by all dialogs, so the fixture
 * empties them around each test, and some tests run several dialogs in a row to see what carries
 * over.
 */
#include "NameDialogTest.h"
#include "foundation/ApiHook.h"
#include "gui/controls/QuickCombo.h"
#include "gui/controls/WPControlForm.h"
#include "support/TestFiles.h"

namespace rb {
namespace {

using NameDialog = TNameDialogTest;

// NoIcon is an icon setting of its own, unlike NoNameValue, which says that no icon is given at
// all.
constexpr TNameColor Start{L"Guitar", 0x3796FF, NoIcon};
constexpr int Violin = 3;

TEST_F(NameDialog, ReturnsTheNameAndWhatItsMenusChose) {
    int palette = 0;
    // Buttons and items are looked up through lambdas because the dialog does not exist yet when
    // the list of steps is built.
    const TResult chosen =
        Run(Start, 0,
            {[] { queued::TypeText(L"Lead"); }, ClickOn([] { return CenterOf(*Dialog().Color1Btn); }),
             [&] {
                 // Item 12 + 137 = 149 holds PaletteColor(137). Its Tag is the colour itself, kept
                 // here to compare with the dialog in a later step.
                 const TMenuItem& swatch = Dialog().ColMenu->Items().Item(FirstPaletteItem + 137);
                 palette = swatch.Tag;
                 queued::ClickAt(PointOf(swatch));
             },
             ClickOn([] { return CenterOf(*Dialog().IconBtn); }), [] { queued::ClickAt(PointOf(IconItem(Violin))); },
             [&] {
                 EXPECT_EQ(Dialog().Color1(), palette);
                 EXPECT_EQ(Dialog().IconBtn->Caption(), std::wstring(1, IconGlyph(Violin)));
                 queued::TypeKey(VK_RETURN);
             }});
    EXPECT_TRUE(chosen.Accepted);
    EXPECT_EQ(chosen.Name, L"Lead");
    EXPECT_EQ(chosen.Color1, static_cast<int>(PaletteColor(137)));
    EXPECT_EQ(chosen.Icon, Violin);
    // Without neSecondColor the second colour stays as it was passed in, which is absent.
    EXPECT_EQ(chosen.Color2, NoNameValue);
    EXPECT_EQ(RecentColors().front().Color, chosen.Color1);
    EXPECT_EQ(RecentNames().front(), (TNameColor{L"Lead", chosen.Color1, Violin}));

    // The presets button offers it again, and takes all three back from it.
    const TResult restored = Run({L"Other", 0x123456, 44}, nePresets,
                                 {ClickOn([] { return CenterOf(*Dialog().MenuBtn); }),
                                  [] { queued::ClickAt(PointOf(Dialog().PresetsMenu->Items().Item(0))); }});
    // No step presses Return, so choosing a preset must accept the dialog by itself.
    EXPECT_TRUE(restored.Accepted);
    EXPECT_EQ(restored.Name, L"Lead");
    EXPECT_EQ(restored.Color1, chosen.Color1);
    EXPECT_EQ(restored.Icon, Violin);
}

TEST_F(NameDialog, CancellingChangesNothingButStillNotesTheRecentOnes) {
    const TResult cancelled = Run(Start, 0, {[] { queued::TypeText(L"Lead"); }, Key(VK_ESCAPE)});
    EXPECT_FALSE(cancelled.Accepted);
    EXPECT_EQ(cancelled.Name, Start.Name);
    // What is noted is the set of values the dialog started with, not the name typed before
    // Escape.
    EXPECT_EQ(RecentColors().front().Color, Start.Color);
    EXPECT_EQ(RecentNames().front(), Start);
    // One entry was noted, so the second place is still as the fixture emptied it.
    EXPECT_EQ(RecentNames()[1].Color, 0);

    // A name without colour or icon keeps them absent, also in a preset.
    std::wstring name = L"Plain";
    const TIdleScript script({Key(VK_RETURN)});
    EXPECT_TRUE(ShowNameEdit(Place.X, Place.Y, L"Rename", name));
    // This call passes a name alone, so the entry marks colour and icon as absent rather than
    // storing 0 or NoIcon.
    EXPECT_EQ(RecentNames().front(), (TNameColor{L"Plain", NoNameValue, NoNameValue}));
    // An absent colour is not noted either, so the colour from the first dialog is still in front.
    EXPECT_EQ(RecentColors().front().Color, Start.Color);
    const TResult fromPreset = Run(Start, nePresets,
                                   {ClickOn([] { return CenterOf(*Dialog().MenuBtn); }),
                                    [] { queued::ClickAt(PointOf(Dialog().PresetsMenu->Items().Item(0))); }});
    EXPECT_EQ(fromPreset.Name, L"Plain");
    // The preset brings just its name, and the dialog keeps the colour and icon it was opened
    // with.
    EXPECT_EQ(fromPreset.Color1, Start.Color);
    EXPECT_EQ(fromPreset.Icon, Start.Icon);
}

TEST_F(NameDialog, MenusPreviewWhatIsHoveredAndPutItBackUnchosen) {
    const TResult result =
        Run(Start, 0,
            {ClickOn([] { return CenterOf(*Dialog().Color1Btn); }),
             [] { queued::MoveMouse(PointOf(Dialog().ColMenu->Items().Item(FirstPaletteItem + 60))); },
             [] {
                 // The dialog already shows the hovered colour while the menu is open; Escape then
                 // closes the menu and leaves the dialog running.
                 EXPECT_EQ(Dialog().Color1(), static_cast<int>(PaletteColor(60)));
                 queued::TypeKey(VK_ESCAPE);
             },
             ClickOn([] { return CenterOf(*Dialog().IconBtn); }),
             [] {
                 // The icon menu marks the current icon as its default item.
                 EXPECT_TRUE(IconItem(NoIcon).Default());
                 queued::MoveMouse(PointOf(IconItem(Violin)));
             },
             [] {
                 EXPECT_EQ(Dialog().Icon(), Violin);
                 queued::TypeKey(VK_ESCAPE);
             },
             [] {
                 // This has to be a step of its own, because the menu puts the old icon back only
                 // once the Escape has been handled.
                 EXPECT_EQ(Dialog().Color1(), Start.Color);
                 EXPECT_EQ(Dialog().Icon(), Start.Icon);
                 queued::TypeKey(VK_RETURN);
             }});
    EXPECT_TRUE(result.Accepted);
    EXPECT_EQ(result.Color1, Start.Color);
    EXPECT_EQ(result.Icon, Start.Icon);
}

TEST_F(NameDialog, KeysPickColoursAndNameTheIcon) {
    // The list was empty, so this is the one recent colour that F3 can find later.
    NoteRecentColor(0x00FF00);
    const TResult result = Run({L"Guitar", 0x3796FF, Violin}, neSecondColor,
                               {[] {
                                    // The selection under the light name takes the hue and saturation of the colour
                                    // set last, here colour 2, but not its lightness.
                                    const auto selection =
                                        static_cast<TColor>(SwapRedBlue(Dialog().NameEdit->SelColor()) & 0xFFFFFF);
                                    const THsl color = ColorToHsl(0x0000FF);
                                    EXPECT_NEAR(ColorToHsl(selection).Lightness, 0.38, 0.01);
                                    EXPECT_NEAR(ColorToHsl(selection).Hue, color.Hue, 0.01);
                                    EXPECT_NEAR(ColorToHsl(selection).Saturation, color.Saturation, 0.02);
                                    queued::TypeKey(VK_F2);
                                },
                                [] {
                                    const int random = Dialog().Color1();
                                    bool inPalette = false;
                                    // F2 picks at random, so the test can ask only whether the
                                    // colour occurs somewhere in the palette.
                                    for (int index = 0; index < PaletteSize; ++index)
                                        inPalette |= static_cast<int>(PaletteColor(index)) == random;
                                    EXPECT_TRUE(inPalette);
                                    queued::TypeKey(VK_F2, {ssShift});
                                },
                                [] {
                                    // Shift+F2 acts on the second colour and makes it equal to the
                                    // first.
                                    EXPECT_EQ(Dialog().Color2(), Dialog().Color1());
                                    queued::TypeKey(VK_F3);
                                },
                                Key(VK_F3, {ssShift}), Key(VK_F5), Key(VK_RETURN)},
                               0x0000FF);
    EXPECT_TRUE(result.Accepted);
    // F3 brought the recent colour into colour 1 and Shift+F3 into colour 2, replacing the palette
    // colour that both had.
    EXPECT_EQ(result.Color1, 0x00FF00);
    EXPECT_EQ(result.Color2, 0x00FF00);
    // F5 replaced "Guitar" by the name of the current icon.
    EXPECT_EQ(result.Name, L"Violin");
}

TEST_F(NameDialog, ARightClickCopiesTheOtherColourWithShiftElseTakesOneFromTheMenu) {
    const auto center = [](int which) { return CenterOf(which == 1 ? *Dialog().Color1Btn : *Dialog().Color2Btn); };
    const TResult result =
        Run(Start, neSecondColor,
            {[=] { queued::MoveMouse(center(1)); },
             [] {
                 // Shift must be down before the button goes down and is released last, so that
                 // the dialog sees it during the whole click.
                 queued::PressKey(VK_SHIFT);
                 queued::PressButton(mbRight);
                 queued::ReleaseButton(mbRight);
                 queued::ReleaseKey(VK_SHIFT);
             },
             [] { EXPECT_EQ(Dialog().Color1(), 0x00FF00); }, ClickOn([=] { return center(2); }, mbRight),
             [] {
                 const TMenuItem& items = Dialog().ColMenu->Items();
                 bool fromMenu = false;
                 // The choice is not predictable, so any item from the eleventh on whose Tag
                 // equals the colour will do.
                 for (int index = 10; index < items.Count(); ++index)
                     fromMenu |= items.Item(index).Tag == Dialog().Color2();
                 EXPECT_TRUE(fromMenu);
                 queued::TypeKey(VK_RETURN);
             }},
            0x00FF00);
    // Colour 1 keeps the copied value, so the second right click, on the other button, did not
    // touch it.
    EXPECT_EQ(result.Color1, 0x00FF00);
}

TEST_F(NameDialog, StandsWithTheEditsMiddleAtThePointAndIsAsWideAsItNeeds) {
    int rowHeight = 0;
    TRect frame;
    Run(Start, 0, {[&] {
            TNameEditForm& dialog = Dialog();
            // The point passed in fixes the middle of the edit vertically, but the left edge of
            // the dialog horizontally.
            EXPECT_NEAR(CenterOf(*dialog.NameEdit).Y, Place.Y, 1);
            EXPECT_EQ(dialog.BoundsRect().Left, Place.X);
            rowHeight = dialog.NameEdit->QuickFont().RowHeight(1);
            frame = dialog.GetFrameBounds();
            queued::TypeKey(VK_ESCAPE);
        }});
    // The width follows the font: with rows of 20 pixels and a frame 30 high, it would be 7 * 20 +
    // 30 = 170.
    EXPECT_EQ(frame.Width(), 7 * rowHeight + frame.Height());

    // A second colour stands right of the first, and the caption bar ends under the first one's pointed side.
    Run(Start, neSecondColor, {[&] {
            TNameEditForm& dialog = Dialog();
            const TRect first = dialog.Color1Btn->BoundsRect();
            const TRect bar = dialog.NewCaption->BoundsRect();
            EXPECT_LE(first.Right, dialog.Color2Btn->Left());
            // The bar must end between the left edge and the middle of the first colour button.
            EXPECT_GT(bar.Right, first.Left);
            EXPECT_LT(bar.Right, first.Left + first.Width() / 2);
            queued::TypeKey(VK_ESCAPE);
        }},
        0x00FF00);

    // Without the edit, the caption row and the colour button are all.
    Run(Start, neNoName, {[&] {
            TNameEditForm& dialog = Dialog();
            EXPECT_FALSE(dialog.NameEdit->Visible());
            // frame still comes from the first run, so the dialog keeps the height it had with the
            // edit, and one such height is added to the right of the close button.
            EXPECT_EQ(dialog.GetFrameBounds().Width(), dialog.CloseBtn->BoundsRect().Right + frame.Height());
            EXPECT_EQ(dialog.GetFrameBounds().Height(), frame.Height());
            queued::TypeKey(VK_ESCAPE);
        }});
}

TEST_F(NameDialog, PresetsFollowTheRecentNamesInColumnsOfTen) {
    const TTempFolder folder;
    std::string lines;
    for (int i = 0; i < 12; ++i)
        lines += "Preset " + std::to_string(i) + "," + std::to_string(0x100 + i) + "," + std::to_string(i) + "\r\n";
    // An icon of 255 in the file is read as none, in contrast to the numbered icons above.
    lines += "No icon,255,255\r\n";
    PresetsFileName = folder.Write(L"presets.txt", lines);
    NoteRecentName({L"Recent", 0x3796FF, 5});

    std::vector<std::wstring> captions;
    std::vector<TMenuBreak> breaks;
    const TResult result =
        Run({L"Guitar", 0x3796FF, Violin}, nePresets, {ClickOn([] { return CenterOf(*Dialog().MenuBtn); }), [&] {
                                                           const TMenuItem& items = Dialog().PresetsMenu->Items();
                                                           for (const TMenuItem* item : items.Items()) {
                                                               // Captions and breaks are copied inside the step,
                                                               // since the menu belongs to the dialog and can't be
                                                               // asked after Run has returned.
                                                               captions.push_back(item->Caption);
                                                               breaks.push_back(item->Break);
                                                           }
                                                           queued::ClickAt(PointOf(items.Item(items.Count() - 1)));
                                                       }});
    // One recent name, twelve numbered presets and "No icon" make 14.
    ASSERT_EQ(captions.size(), 14u);
    EXPECT_EQ(captions[0], L"Recent");
    EXPECT_EQ(captions[1], L"Preset 0");
    // The file's presets start a new column after the recent names. Items 1 to 10 are Preset 0 to
    // 9, so the next column begins at item 11 with Preset 10.
    EXPECT_EQ(breaks[1], mbBreak);
    EXPECT_EQ(breaks[10], mbNone);
    EXPECT_EQ(breaks[11], mbBarBreak);
    // Its icon is none, which leaves the dialog's.
    EXPECT_EQ(result.Name, L"No icon");
    EXPECT_EQ(result.Color1, 255);
    EXPECT_EQ(result.Icon, Violin);
}

TEST_F(NameDialog, TheIconMenuDrawsItsGlyphs) {
    const TResult result = Run(Start, 0,
                               {ClickOn([] { return CenterOf(*Dialog().IconBtn); }),
                                [] {
                                    TQuickPopupMenuWindow& window = MenuWindow();
                                    const TPicturePtr shown = Screenshot(window);
                                    const TRect cell = window.ItemClientRect(&IconItem(Violin));
                                    // A pixel counts as ink when it differs from the menu's
                                    // background.
                                    const TColor back = window.MenuProp.BackColor;
                                    int ink = 0;
                                    for (int y = cell.Top; y < cell.Bottom; ++y)
                                        for (int x = cell.Left; x < cell.Right; ++x)
                                            ink += ColorAt(*shown, x, y) != back;
                                    // More than a twentieth of the cell must be drawn on, so in a
                                    // cell of 20 by 20 pixels more than 20 of the 400.
                                    EXPECT_GT(ink, cell.Width() * cell.Height() / 20);
                                    queued::TypeKey(VK_ESCAPE);
                                },
                                Key(VK_ESCAPE)});
    EXPECT_FALSE(result.Accepted);
}

TEST_F(NameDialog, PickersOpenOnlyTheirMenuAtTheMouse) {
    MoveMouse({400, 400});
    const TResult icon = Run(Start, neIconPicker, {[] {
                                 // The form stays hidden, yet Dialog() finds it as the owner of
                                 // the open menu.
                                 EXPECT_FALSE(Dialog().Visible());
                                 queued::ClickAt(PointOf(IconItem(Violin)));
                             }});
    EXPECT_TRUE(icon.Accepted);
    EXPECT_EQ(icon.Icon, Violin);

    const TResult color =
        Run(Start, neColorPicker, {[] { queued::ClickAt(PointOf(Dialog().ColMenu->Items().Item(FirstPaletteItem))); }});
    // Choosing an item accepts at once and Escape in the menu cancels, as no dialog is left in
    // which to confirm.
    EXPECT_TRUE(color.Accepted);
    EXPECT_EQ(color.Color1, static_cast<int>(PaletteColor(0)));

    const TResult none = Run(Start, neColorPicker, {Key(VK_ESCAPE)});
    EXPECT_FALSE(none.Accepted);
    EXPECT_EQ(none.Color1, Start.Color);
}

// This is a global because the replacement below is a plain function, which has nowhere else to
// leave its findings.
std::vector<std::wstring> StartedPrograms;

HINSTANCE WINAPI NoteShellExecute(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
    StartedPrograms.emplace_back(file ? file : L"");
    // ShellExecuteW reports success by a value above 32, so 33 tells the caller that the program
    // started, although nothing was launched.
    return reinterpret_cast<HINSTANCE>(INT_PTR{33});
}

TEST_F(NameDialog, StartsTheSystemsCharacterMapByItsFullPath) {
    TApiHook hook("shell32.dll", "ShellExecuteW", nullptr);
    ASSERT_TRUE(hook.Hook(reinterpret_cast<void*>(&NoteShellExecute)));
    // The list outlives a test, so entries of an earlier run are removed first.
    StartedPrograms.clear();
    Run(Start, 0, {Key('M', {ssCtrl}), Key(VK_ESCAPE)});

    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    // The system directory comes without a closing backslash, so one is added. Comparing the whole
    // list also proves that exactly one program was started.
    EXPECT_EQ(StartedPrograms, std::vector<std::wstring>{std::wstring(system) + L"\\charmap.exe"});
}

TEST_F(NameDialog, RenamesTheCurrentItemOfAComboBox) {
    const TComponentPtr<TWPControlForm> panel = MakeComponent<TWPControlForm>();
    panel->SetBounds(0, 0, 400, 300);
    panel->ReparentTo(Host.Handle());
    auto& combo = *CreateComponent<TQuickCombo>(panel.get());
    combo.SetBounds(40, 40, 200, 22);
    combo.SetParent(panel.get());
    combo.Items().SetText(L"Clean\nCrunch\nLead");
    // The flag is added to the options already set; with it, a right click on the combo box opens
    // the rename dialog.
    combo.SetOptions(combo.Options() + TTransBtnOptions{tbCanEdit});
    combo.SetValue(1);
    PumpMessages();

    // The script has to exist before the click, because the dialog that the click opens runs its
    // own loop.
    const TIdleScript script({[] { queued::TypeText(L"Fuzz"); }, Key(VK_RETURN)});
    ClickAt(CenterOf(combo), mbRight);
    // Value 1 was "Crunch"; the new name must reach both the list entry and the text the box
    // shows.
    EXPECT_EQ(combo.Items()[1], L"Fuzz");
    EXPECT_EQ(combo.Caption(), L"Fuzz");
}

} // namespace
} // namespace rb
