#pragma once

#include "gui/core/LookSettings.h"
#include "gui/menus/QuickMenuProp.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "gui/text/NameEdit.h"
#include "gui/text/QuickMemo.h"
#include "support/ForeignWindow.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/RealInput.h"
#include "support/UiScripts.h"
#include "windowing/Screen.h"

namespace rb {

/// Runs the dialog with real input from inside its loops. The recent lists start empty and are emptied again.
class TNameDialogTest : public testing::Test {
protected:
    /// Where the middle of the edit goes.
    static constexpr TPoint Place{300, 300};
    /// The colour menu's first palette item.
    static constexpr int FirstPaletteItem = 12;

    TNameDialogTest() { Forget(); }
    ~TNameDialogTest() override { Forget(); }

    /// The dialog that is open, or whose menu is.
    static TNameEditForm& Dialog() {
        TQuickPopupMenu* menu = OpenQuickPopupMenu();
        auto* form = dynamic_cast<TNameEditForm*>(menu ? menu->Owner() : Screen().ActiveCustomForm());
        if (!form)
            throw std::runtime_error("no name dialog is active");
        return *form;
    }

    static TQuickPopupMenuWindow& MenuWindow() { return *OpenQuickPopupMenu()->TopWindow(); }

    static TPoint PointOf(const TMenuItem& item) {
        return CenterOf(OpenQuickPopupMenu()->FindWindow(item, true)->ItemScreenRect(&item));
    }

    /// The icon menu's item of that code.
    static TMenuItem& IconItem(int code) {
        for (TMenuItem* item : Dialog().IconMenu->Items().Items())
            if (item->Tag == code && item->OnClick)
                return *item;
        throw std::runtime_error("the icon menu lacks a code");
    }

    static auto ClickOn(std::function<TPoint()> point, TMouseButton button = mbLeft) {
        return [=] { queued::ClickAt(point(), button); };
    }
    static auto Key(WORD key, TShiftState modifiers = {}) {
        return [=] { queued::TypeKey(key, modifiers); };
    }

    struct TResult {
        bool Accepted;
        std::wstring Name;
        int Color1;
        int Color2;
        int Icon;
    };

    /// Shows the dialog for these values, and has the steps act in it.
    static TResult Run(TNameColor start, int flags, std::initializer_list<std::function<void()>> steps,
                       int color2 = NoNameValue) {
        TResult result{false, start.Name, start.Color, color2, start.Icon};
        const TIdleScript script(steps);
        result.Accepted = ShowNameEditEx(Place.X, Place.Y, L"Rename", result.Name, result.Color1, result.Color2,
                                         result.Icon, 0, flags);
        PumpMessages();
        return result;
    }

    static void Forget() {
        ResetInput();
        RecentColors() = {};
        RecentNames() = {};
        PresetsFileName.clear();
    }

    TFailOnUiException NoExceptions;
    TForeignWindow Host{TRect::FromBounds(50, 50, 800, 600)};
    TScopedValue<int> Level{AnimationLevel, 0};
    TScopedValue<TMenuAlphaMode> AlphaMode{MenuAlphaMode, TMenuAlphaMode::Opaque};
};

} // namespace rb
