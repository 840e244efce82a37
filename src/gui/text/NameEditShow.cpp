// Running the name dialog: its size and place, its modes, and what it leaves in the recent lists.

#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickLabel.h"
#include "gui/core/ControlMetrics.h"
#include "gui/menus/QuickPopupMenu.h"
#include "gui/text/NameEdit.h"
#include "gui/text/QuickMemo.h"
#include "windowing/Application.h"
#include "windowing/Screen.h"

#include <algorithm>
#include <optional>

namespace rb {
namespace {

constexpr int DefaultFontSize = 19;
constexpr int LargestFontSize = 1000;
/// The dialog is this many rows of its font wide.
constexpr int WidthInRows = 7;
/// How far right of and below the dialog the mouse is, at 96 PPI.
constexpr float CursorOffset = 9;
constexpr double ColorButtonAspect = 0.85;
/// How far the caption bar reaches under the colour button's pointed corners.
constexpr int BarUnderButton = 8;

/// Nothing when the system does not know where the mouse is.
std::optional<TPoint> CursorPosition() {
    POINT point;
    if (!GetCursorPos(&point))
        return std::nullopt;
    return TPoint{point.x, point.y};
}

} // namespace

bool ShowNameEdit(int x, int y, std::wstring_view caption, std::wstring& name, int fontSize, int flags) {
    int color = NoNameValue;
    return ShowNameEditColor(x, y, caption, name, color, fontSize, flags);
}

bool ShowNameEditColor(int x, int y, std::wstring_view caption, std::wstring& name, int& color, int fontSize,
                       int flags) {
    int color2 = NoNameValue;
    int icon = NoNameValue;
    return ShowNameEditEx(x, y, caption, name, color, color2, icon, fontSize, flags);
}

bool ShowNameEditEx(int x, int y, std::wstring_view caption, std::wstring& name, int& color1, int& color2, int& icon,
                    int fontSize, int flags) {
    const TComponentPtr<TNameEditForm> form = MakeComponent<TNameEditForm>();
    form->Prepare(caption, name, color1, color2, icon, fontSize, flags);
    form->LayOut(flags);
    ApplyPopupsMetrics(*form);
    form->PlaceAt(x, y);

    bool accepted = false;
    if (flags & neIconPicker) {
        accepted = form->PickFromMenu(*form->IconMenu);
    } else if (flags & neColorPicker) {
        form->ColMenu->Tag = 1;
        accepted = form->PickFromMenu(*form->ColMenu);
    } else {
        accepted = form->ShowModal() == mrOk;
        if (accepted && form->NameEdit->Visible())
            name = form->NameEdit->Text();
    }
    if (accepted) {
        // What has no button stays as the caller gave it.
        if (form->Color1Btn->Visible())
            color1 = form->Color1();
        if (form->Color2Btn->Visible())
            color2 = form->Color2();
        if (form->IconBtn->Visible())
            icon = form->Icon();
    }

    if (form->Color1Btn->Visible())
        NoteRecentColor(color1);
    if (!name.empty())
        NoteRecentName({name, color1, icon});
    return accepted;
}

void TNameEditForm::Prepare(std::wstring_view caption, const std::wstring& name, int color1, int color2, int icon,
                            int fontSize, int flags) {
    ResetMinMax();
    SetCaption(caption);
    const int size = fontSize == 0 ? DefaultFontSize : std::clamp(std::abs(fontSize), 1, LargestFontSize);
    NameEdit->QuickFont().SetHeight(static_cast<float>(size));
    NameEdit->SetText(name);
    NameEdit->SelectAll();
    NameEdit->SetVisible((flags & neNoName) == 0);
    if (NameEdit->Visible())
        SetActiveControl(NameEdit);

    SearchLabel->SetVisible((flags & neSearchLabel) != 0);
    if (icon != NoNameValue) {
        IconBtn->SetVisible(true);
        BuildIconMenu();
        SetIcon(icon);
    }
    if (color1 != NoNameValue) {
        Color1Btn->SetVisible(true);
        SetColor(color1, 1);
        BuildColorMenu();
        Color1Btn->SetAlign(alRight);
    }
    if (color2 != NoNameValue && (flags & neSecondColor)) {
        Color2Btn->SetVisible(true);
        SetColor(color2, 2);
        // Alignment keeps the order of the places: this one goes to the right of colour 1, so that the pair points
        // outwards and the caption bar ends under colour 1.
        Color2Btn->SetLeft(Color1Btn->BoundsRect().Right + 1);
        Color2Btn->SetAlign(alRight);
        Color1Btn->Hint = L"|^d^^F2 / F3^Select color (Shift + right click to copy color 2)";
    }
    if (flags & nePresets) {
        // Alignment keeps the order of the places: this one goes before the close button.
        MenuBtn->SetLeft(CloseBtn->Left() - 1);
        MenuBtn->SetVisible(true);
        BuildPresetsMenu();
    }
}

void TNameEditForm::LayOut(int flags) {
    // The caption row closes up first, so that a dialog without the edit is as wide as that row.
    for (TSysBtn* button : {MenuBtn, OkBtn}) {
        TMargins margins = button->Margins();
        margins.Right -= 1;
        button->SetMargins(margins);
    }
    TQuickEdit& edit = *NameEdit;
    const int rowHeight = edit.QuickFont().RowHeight(1);
    const int height = edit.Top() + rowHeight + edit.Margins().Bottom - WindowBorder().Top;
    int width = (flags & neNoName) == 0 ? WidthInRows * rowHeight : CloseBtn->BoundsRect().Right;
    for (const TQuickBtn* button : {Color1Btn, Color2Btn})
        if (button->Visible())
            width += height;

    SetFrameBounds(MaxInt, MaxInt, width, height);
    FixMinMaxToClient();
    for (TQuickBtn* button : {Color1Btn, Color2Btn})
        button->SetWidth(button->Visible() ? Round(ColorButtonAspect * button->Height()) : 0);

    TNewCaption& bar = *NewCaption;
    const int left = bar.Margins().Left;
    const int top = edit.Visible() ? edit.BoundsRect().Bottom - 1 : Color1Btn->BoundsRect().Bottom - bar.Height() + 1;
    int barWidth = width + bar.TextRightGap - left + 2;
    // The bar ends under the pointed corners of the first colour button.
    for (const TQuickBtn* button : {Color1Btn, Color2Btn})
        if (button->Visible())
            barWidth = std::min(barWidth, button->Left() - left + BarUnderButton);
    bar.SetBounds(left - 2, top, barWidth, bar.Height());
    bar.SetTextLeft(CloseBtn->Left() + CloseBtn->Width());
}

void TNameEditForm::PlaceAt(int x, int y) {
    const TRect frame = GetFrameBounds();
    const TSize size = BoundsRect().Size();
    const std::optional<TPoint> cursor = CursorPosition();
    TRect bounds;
    TMonitor monitor;
    if (x == AtMouse && cursor) {
        const int offset = Metrics().Scaled(CursorOffset);
        bounds = TRect::FromBounds(cursor->X + offset - frame.Width(), cursor->Y + offset - frame.Height(), size.Width,
                                   size.Height);
        monitor = Screen().NearestMonitor(*cursor);
    } else if (x == AtMouse) {
        const TRect screen = Screen().WorkAreaRect();
        bounds = TRect::FromBounds((screen.Left + screen.Right - size.Width) / 2,
                                   (screen.Top + screen.Bottom - size.Height) / 2, size.Width, size.Height);
        monitor = Screen().NearestMonitor(bounds);
    } else {
        const int top = y - (Round(NameEdit->Height() * 0.5) + NameEdit->Margins().Top);
        bounds = TRect::FromBounds(x, top, size.Width, size.Height);
        monitor = Screen().NearestMonitor(bounds);
    }

    const int inset = NCBorder().Top + 1;
    const TRect area{monitor.WorkareaRect.Left + inset, monitor.WorkareaRect.Top + inset,
                     monitor.WorkareaRect.Right - inset, monitor.WorkareaRect.Bottom - inset};
    const int left = std::max(area.Left, std::min(bounds.Left, area.Right - size.Width));
    const int top = std::max(area.Top, std::min(bounds.Top, area.Bottom - size.Height));
    Position = poDesigned;
    SetBounds(left, top, size.Width, size.Height);
}

bool TNameEditForm::PickFromMenu(TQuickPopupMenu& menu) {
    Selected = false;
    const TPoint point = CursorPosition().value_or(BoundsRect().TopLeft());
    menu.Popup(point.X, point.Y);
    // The chosen item is clicked by a message that the menu has posted.
    Application().ProcessMessages();
    return Selected;
}

} // namespace rb
