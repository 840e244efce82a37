#pragma once

#include "gui/controls/QuickBtn.h"
#include "gui/core/LookSettings.h"
#include "gui/menus/QuickPopupMenu.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "gui/values/ValueTest.h"
#include "windowing/drawing/Colors.h"

namespace rb {

/// A panel whose buttons report their clicks to the test, with all animations on.
class TButtonTest : public TValueTest {
protected:
    static constexpr TRect Place{40, 40, 140, 70};

    TQuickBtn& AddButton(TTransBtnOptions options = {}, const TRect& bounds = Place) {
        auto& button = AddWatched<TQuickBtn>(bounds);
        button.SetOptions(options);
        button.SetStyle(FS_Sober);
        button.SetColor(clGray);
        button.QuickFont().SetName(L"P_Normal");
        button.QuickFont().SetColor(clWhite);
        button.OnClick = Bind<&TButtonTest::Clicked>(this);
        return button;
    }

    /// A button that is nothing but frames of 20 x 20, in these colours.
    TQuickBtn& AddGlyphButton(TTransBtnOptions options, const std::vector<TColor>& frames) {
        auto& button = AddButton(options + TTransBtnOptions{tbAutoSize});
        button.SetStyle(FS_Bitmap);
        button.Glyph().Assign(Strip({20, 20}, frames).get());
        return button;
    }

    static TColor CenterColor(TControl& control) {
        return ColorAt(*Render(control), control.Width() / 2, control.Height() / 2);
    }

    /// Runs the end of loading, as a form does once it has built its controls.
    static void Load(TComponent& component) {
        component.BeginLoading();
        component.EndLoading();
    }

    /// The first level of the open menu. Throws when there is none.
    static TQuickPopupMenuWindow& MenuWindow() {
        if (!IsQuickPopupOpen())
            throw std::runtime_error("no menu is open");
        return *OpenQuickPopupMenu()->Windows().at(0);
    }

    TPoint Outside() const { return Panel->ClientToScreen({300, 250}); }

    /// The value at each OnClick.
    std::vector<int> Clicks;
    TScopedValue<int> Animations{AnimationLevel, 2};
    TScopedValue<bool> HighVisibility{GlobalHighVisibility, false};

private:
    void Clicked(TObject* sender) { Clicks.push_back(static_cast<TCustomSelector*>(sender)->Value()); }
};

} // namespace rb
