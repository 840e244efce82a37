#pragma once

#include "gui/core/LookSettings.h"
#include "gui/menus/QuickPopupMenuWindow.h"
#include "support/RealInput.h"
#include "support/ShownPanel.h"

namespace rb {

using TCaptions = std::vector<std::wstring>;

/// A panel in a host's window, and a menu whose items note their clicks.
class TMenuTest : public TShownPanelTest {
protected:
    static constexpr TPoint Origin{200, 200};
    /// On the panel, and beside the menus.
    static constexpr TPoint Outside{120, 120};

    TMenuTest() { MoveMouse(Outside); }
    ~TMenuTest() override { ResetInput(); }

    TQuickMenuItem& Add(std::wstring_view caption, TMenuItem* parent = nullptr) {
        return *AddQuickMenuItem(parent ? *parent : Menu->Items(), -1, caption, Bind<&TMenuTest::NoteClick>(this));
    }
    using TShownPanelTest::Add;

    /// An item with one child, whose own click is not noted.
    TQuickMenuItem& AddSubmenu(std::wstring_view caption, std::wstring_view child, TMenuItem* parent = nullptr) {
        TQuickMenuItem& item = Add(caption, parent);
        item.OnClick = nullptr;
        Add(child, &item);
        return item;
    }

    void AddNumbered(int count) {
        for (int i = 0; i < count; ++i)
            Add(L"Item " + std::to_wstring(i));
    }

    /// Runs the steps one by one inside the loop of the menu that `open` opens, each once the input of the one before
    /// has been handled. Answers whether a menu was still open after the last, and closes it.
    template <typename... Steps>
    bool Drive(const std::function<void()>& open, Steps... steps) {
        bool stayedOpen = false;
        [[maybe_unused]] const auto whileOpen = [](auto step) {
            return [step] {
                ASSERT_TRUE(IsQuickPopupOpen()) << "the menu closed too early";
                step();
            };
        };
        const TIdleScript script{whileOpen(steps)..., [&] { stayedOpen = CloseQuickPopup(); }};
        open();
        for (bool done = false; !std::exchange(done, true);)
            Application().OnIdle(nullptr, done);
        PumpMessages();
        return stayedOpen;
    }

    template <typename... Steps>
    bool StaysOpen(Steps... steps) {
        return Drive([&] { Menu->Popup(Origin.X, Origin.Y); }, steps...);
    }

    static auto Key(WORD key) {
        return [=] { queued::TypeKey(key); };
    }
    static auto Hover(const TMenuItem& item) {
        return [&] { queued::MoveMouse(PointOf(item)); };
    }
    static auto Click(const TMenuItem& item, TMouseButton button = mbLeft) {
        return [&item, button] { queued::ClickAt(PointOf(item), button); };
    }
    static auto ExpectHot(std::wstring caption) {
        return [=] { EXPECT_EQ(Top().HotItem() ? Top().HotItem()->Caption : L"", caption); };
    }
    static auto ExpectLevels(int count) {
        return [=] { EXPECT_EQ(Levels(), count); };
    }
    /// Waits for the submenu timer.
    static auto AwaitLevels(int count) {
        return [=] { EXPECT_TRUE(PumpUntil([=] { return Levels() == count; })); };
    }

    static int Levels() { return static_cast<int>(OpenQuickPopupMenu()->Windows().size()); }
    static TQuickPopupMenuWindow& Top() { return *OpenQuickPopupMenu()->TopWindow(); }
    static TQuickPopupMenuWindow& Level(int level) { return *OpenQuickPopupMenu()->Windows().at(level); }
    static TPoint PointOf(const TMenuItem& item) {
        return CenterOf(OpenQuickPopupMenu()->FindWindow(item, true)->ItemScreenRect(&item));
    }

    /// The menu windows that exist, shown or not.
    static int MenuWindowCount() {
        int count = 0;
        const auto visit = [](HWND window, LPARAM total) -> BOOL {
            *reinterpret_cast<int*>(total) += dynamic_cast<TQuickPopupMenuWindow*>(FindControl(window)) != nullptr;
            return TRUE;
        };
        EnumThreadWindows(GetCurrentThreadId(), visit, reinterpret_cast<LPARAM>(&count));
        return count;
    }

    TScopedValue<int> Animations{AnimationLevel, 2};
    TScopedValue<TMenuAlphaMode> AlphaMode{MenuAlphaMode, TMenuAlphaMode::Opaque};
    TComponentPtr<TQuickPopupMenu> Menu = MakeComponent<TQuickPopupMenu>();
    TCaptions Clicked;
    bool OpenAtLastClick = false;

private:
    void NoteClick(TObject* item) {
        Clicked.push_back(static_cast<TMenuItem*>(item)->Caption);
        OpenAtLastClick = IsQuickPopupOpen();
    }
};

} // namespace rb
