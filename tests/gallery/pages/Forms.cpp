/*
 * Takes pictures of real windows in different frames and states and puts the pictures on the page.
 * Each form is shown, its animation is stepped by a manual timer until it settles, and then it is
 * captured, so the result does not depend on real time. The forms last only as long as their
 * pictures need; what stays on the page are copies. The timer and the animation level are set up
 * once, around all the sections.
 */
#include "gallery/GalleryPage.h"
#include "graphics/bitmap/DIBmp.h"
#include "graphics/paint/Fills.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/LookSettings.h"
#include "gui/forms/BaseVectorForm.h"
#include "gui/forms/GlassForm.h"
#include "gui/forms/WPForm.h"
#include "runtime/Scope.h"
#include "support/ManualAnimTimer.h"
#include "support/Pictures.h"

namespace rb {
namespace {

constexpr TRect Place = TRect::FromBounds(100, 100, 190, 80);
constexpr TColor Slate = 0x5A4E42;

template <typename Form>
TComponentPtr<Form> NewForm(std::wstring_view title) {
    TComponentPtr<Form> form = MakeComponent<Form>();
    form->SetBoundsRect(Place);
    form->SetCaption(title);
    return form;
}

TComponentPtr<TTLBaseVectorForm> NewDialog(TFrameKind kind) {
    auto dialog = NewForm<TTLBaseVectorForm>(L"Rename");
    dialog->ApplyFrameKind(kind);
    return dialog;
}

// Show comes first, because the frames to be settled include those of the form's appearance. The
// form may be visible already, as it is for the later states of one dialog.
void AddForm(TGalleryPage& page, std::wstring_view caption, TCustomForm& form, const TManualAnimTimer& frames) {
    form.Show();
    frames.Settle();
    page.AddPicture(caption, *Screenshot(form));
}

void AddFrameKinds(TGalleryPage& page, const TManualAnimTimer& frames) {
    page.Heading(L"Frame kinds");
    const std::pair<TFrameKind, std::wstring_view> Kinds[] = {{TFrameKind::None, L"None"},
                                                              {TFrameKind::Thin, L"Thin"},
                                                              {TFrameKind::Thick, L"Thick"},
                                                              {TFrameKind::Sizeable, L"Sizeable"}};
    // The temporary dialog lives until the end of the full statement, so it is still there when
    // its picture is taken and gone before the next one opens.
    for (const auto& [kind, name] : Kinds)
        AddForm(page, name, *NewDialog(kind), frames);
}

// One dialog goes through all the states in turn, and changes carry over: the buttons made visible
// for one picture are still there in the next. Moving a block therefore alters the pictures after
// it.
void AddStates(TGalleryPage& page, const TManualAnimTimer& frames) {
    page.Heading(L"States");
    const auto dialog = NewDialog(TFrameKind::Sizeable);
    dialog->Show();
    // Turns a duration into a whole number of frames, rounded down: a period of 25 gives 16.
    // Settling here instead would show the finished form rather than one still appearing.
    frames.Step(400 / AnimFramePeriod());
    page.AddPicture(L"Appearing", *Screenshot(*dialog));
    dialog->StartFrameDrag(*dialog, {}, 0, 0, WMSZ_BOTTOMRIGHT);
    frames.Settle();
    page.AddPicture(L"Sized by its grip", *Render(*dialog));
    dialog->EndFrameDrag();

    for (TSysBtn* button : {dialog->MaxBtn, dialog->MinBtn, dialog->CaptionizeBtn, dialog->MenuBtn})
        button->SetVisible(true);
    // The menu button now takes up room at the left, so the title has to start 2 pixels beyond it.
    dialog->NewCaption->SetTextLeft(dialog->MenuBtn->BoundsRect().Right + 2);
    dialog->CloseBtn->SetHover(true);
    AddForm(page, L"All buttons, Close hovered", *dialog, frames);
    dialog->CloseBtn->SetHover(false);
    dialog->SetActive(false);
    // Sent by hand, so that the frame is told of the loss of activation without another window
    // having to take it.
    dialog->Perform(WM_NCACTIVATE, FALSE);
    AddForm(page, L"Inactive", *dialog, frames);
}

void AddOtherForms(TGalleryPage& page, const TManualAnimTimer& frames) {
    page.Heading(L"Wallpaper, child and glass forms");
    const auto wallpaper = TDIBmp::CreateSize(32, 32, 32, false);
    FillRectAlpha(*wallpaper, wallpaper->BoundsRect(), 0xFF304860, 256);
    FrameRectThick(*wallpaper, wallpaper->BoundsRect(), 0xFFC08030, 256, 3);
    // The cast gives both elements the same type, without which the list would not compile. The
    // null pointer stands for the round without a wallpaper, which gets a plain background
    // instead.
    for (TDIBmp* bitmap : {static_cast<TDIBmp*>(nullptr), wallpaper.get()}) {
        const auto form = NewForm<TWPForm>(L"Mixer");
        CreateComponent<TNewCaption>(form.get())->SetParent(form.get());
        form->SetWindowBorder({5, 5, 5, 5});
        form->SetBmp(bitmap);
        form->SetBorder(form->WindowBorder());
        form->Options.Put(wpPlainBackground, !bitmap);
        AddForm(page, bitmap ? L"Wallpaper" : L"No wallpaper", *form, frames);
    }

    const auto outer = NewForm<TVectorForm>(L"");
    for (const int offset : {0, 1}) {
        auto& child = *CreateComponent<TChildVectorForm>(outer.get());
        child.SetParent(outer.get());
        child.SetColor(Slate);
        // The children start at (15, 12) and (75, 32), both 90 by 34, so they overlap in an area
        // of 30 by 14 and the picture also shows which lies on top.
        child.SetBounds(15 + 60 * offset, 12 + 20 * offset, 90, 34);
        child.ApplyFrameKind(TFrameKind::Sizeable);
        child.Show();
    }
    AddForm(page, L"Child forms", *outer, frames);

    const auto glass = NewForm<TBaseGlassForm>(L"");
    glass->SetOpacity(160);
    AddForm(page, L"Glass at 160, on black", *glass, frames);
}

} // namespace

void BuildFormsPage(TGalleryPage& page) {
    // Needed even when the pages are opened in windows, because the pictures are taken while the
    // page is being built and ShowPages sets up no manual timer.
    const TManualAnimTimer frames;
    const TScopedValue allAnimations(AnimationLevel, 3);
    AddFrameKinds(page, frames);
    AddStates(page, frames);
    AddOtherForms(page, frames);
}

} // namespace rb
