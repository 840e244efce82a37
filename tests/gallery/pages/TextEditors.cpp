/*
 * Shows single-line fields and multi-line memos with different options. Both kinds go through
 * AddEditor, which applies the shared panel look and the options before any text is set;
 * selection, alignment and access mode follow on the returned editor, once it has its text.
 */
#include "gallery/GalleryPage.h"
#include "gui/text/QuickMemo.h"

namespace rb {
namespace {

// A carriage return alone ends a paragraph here, so two in a row leave an empty line between the
// two.
constexpr std::wstring_view Notes = L"Pick attack: the first 40 ms of a note. Softer picks round it off, and the "
                                    L"amplifier's drive makes up the difference.\r\rStrings ring on while a key is "
                                    L"held; latch keeps them ringing after it is let go.";

template <typename Editor>
Editor& AddEditor(TGalleryPage& page, std::wstring_view name, int width, int height, TQuickMemoOptions options) {
    auto& editor = page.Add<Editor>(name, width, height);
    UseGalleryPanelLook(editor);
    editor.SetOptions(options);
    return editor;
}

TQuickEdit& AddField(TGalleryPage& page, std::wstring_view name, TQuickMemoOptions options, std::wstring_view text) {
    TQuickEdit& field = AddEditor<TQuickEdit>(page, name, 160, 22, options);
    field.SetText(text);
    return field;
}

TQuickCustomMemo& AddMemo(TGalleryPage& page, std::wstring_view name, TQuickMemoOptions options) {
    TQuickCustomMemo& memo = AddEditor<TQuickCustomMemo>(page, name, 220, 120, options);
    memo.SetText(Notes);
    return memo;
}

} // namespace

void BuildTextEditorsPage(TGalleryPage& page) {
    page.Heading(L"Fields");
    AddField(page, L"Plain", {qmSingleLine}, L"Clean crunch");
    // Selects "crunch", characters 6 up to 12, the end of the text.
    AddField(page, L"Selected", {qmSingleLine}, L"Clean crunch").SetSelection(6, 12);
    AddField(page, L"Password", {qmSingleLine, qmPassword}, L"tone stack");
    AddField(page, L"Number", {qmSingleLine, qmNumerical}, L"-12.75");
    AddField(page, L"Centred", {qmSingleLine}, L"Bridge pickup").SetAlignment(taCenter);

    page.Heading(L"Memos");
    AddMemo(page, L"Word wrap, scrolling", {qmWordBreak});
    AddMemo(page, L"Read-only, filled width", {qmWordBreak, qmFillWidth}).SetAccessMode(qmReadOnly);
    TQuickCustomMemo& unwrapped = AddMemo(page, L"No wrap, tinted selection", {});
    // The swap turns the blue-green-red 0xA09020 into 0x2090A0, and the top bit adds an alpha of
    // 0x80: 0x802090A0, a half-transparent teal.
    unwrapped.SetSelColor(0x80000000 | SwapRedBlue(Teal));
    unwrapped.SetSelection(0, 40);
    TQuickCustomMemo& faded = AddMemo(page, L"Faded margins", {qmWordBreak, qmVFadeOut});
    faded.TopMargin = 8;
    // TopMargin is a plain field, so the layout has to be redone by hand after it changes.
    faded.Reformat();
}

} // namespace rb
