/*
 * Follows typed keys through the controls: shortcuts, previewing forms, dialog characters, tab
 * order and focus. TKeyProbe writes the letter keys, characters and focus changes it gets to
 * Journal, and the tests compare the sequence, so a key that is offered twice or swallowed shows
 * up. EmbeddedKeys has a panel inside a foreign window and relies on the host's message loop,
 * while FormKeys has a form of its own with a nested container.
 */
#include "Probes.h"

namespace rb {
namespace {

/// Notes the letter keys, characters and focus changes that it gets.
template <typename Base>
struct TKeyProbe : TProbe<Base> {
    using TProbe<Base>::TProbe;

    void KeyDown(WORD& key, TShiftState) override {
        // Notes letters alone, so that Shift, Ctrl and Tab, which the tests also press, leave no
        // entries.
        if (key >= 'A' && key <= 'Z')
            this->Note(std::string("key ") + static_cast<char>(key));
        if (key == Consumes)
            key = 0;
    }
    void KeyPress(wchar_t& key) override { this->Note("char " + ToUtf8({&key, 1})); }
    void DoEnter() override { this->Note("enter"); }
    void DoExit() override { this->Note("exit"); }

    WORD Consumes = 0;
};

using TField = TKeyProbe<TCustomControl>;

class EmbeddedKeys : public TEmbeddedPanelTest {
protected:
    EmbeddedKeys() {
        Field->SetFocus();
        EXPECT_EQ(Journal.Take(), "field enter");
    }

    TField* Field = Add<TField>(*Panel, L"field", {0, 0, 50, 20});
};

TEST_F(EmbeddedKeys, FocusedControlGetsKeysFromTheHostsLoop) {
    TypeText(L"aB");
    EXPECT_EQ(Journal.Take(), "field key A; field char a; field key B; field char B");
}

TEST_F(EmbeddedKeys, ShortCutRunsOnPopupFirstAndSwallowsKeyAndCharacter) {
    auto* menu = CreateComponent<TPopupMenu>(Panel.get());
    Panel->SetPopupMenu(menu);
    // The item sits one level down, so the folder's handler runs first, giving "folder; item", and
    // could still change what is in the folder.
    TMenuItem* item = AddItem(*AddItem(menu->Items(), L"folder"), L"item");
    item->ShortCut = MakeShortCut('Q', {ssShift});
    bool available = true;
    auto update = [&](TObject*) { item->Enabled = available; };
    Attach(menu->OnPopup, update);

    // Disabled on purpose: the shortcut can work only if OnPopup runs before the items are
    // searched.
    item->Enabled = false;
    TypeText(L"Q");
    EXPECT_EQ(Journal.Take(), "folder; item");
    TypeText(L"q");
    EXPECT_EQ(Journal.Take(), "field key Q; field char q");
    available = false;
    TypeText(L"Q");
    // The folder was opened in the search, but the disabled item doesn't take the key, so both key
    // and character reach the field.
    EXPECT_EQ(Journal.Take(), "folder; field key Q; field char Q");
}

TEST_F(EmbeddedKeys, DialogCharactersReachNonWindowedControlsUnlessTheFocusWantsThem) {
    TBox* button = Add<TBox>(*Panel, L"button", {});
    button->Intercept = [&](TMessage& message) {
        if (message.Msg == CM_DIALOGCHAR && message.WParam == 'x') {
            button->Note("accel");
            message.Result = 1;
        }
        // Lets the message go on with its result set; that result marks the character as used, and
        // the field gets no "char x".
        return false;
    };
    TypeText(L"x");
    EXPECT_EQ(Journal.Take(), "field key X; button accel");
    Field->Intercept = [](TMessage& message) {
        // The assignment gives a value other than zero, so this is true for that one message and
        // keeps the answer from being overwritten.
        return message.Msg == WM_GETDLGCODE && (message.Result = DLGC_WANTCHARS);
    };
    TypeText(L"x");
    EXPECT_EQ(Journal.Take(), "field key X; field char x");
}

TEST_F(EmbeddedKeys, KeyOfferedFromItsNotificationIsNotOfferedAgain) {
    Field->Intercept = [&](TMessage& message) {
        if (message.Msg == CN_KEYDOWN)
            message.Result = Field->DoKeyDown(message);
        return message.Msg == CN_KEYDOWN;
    };
    TypeText(L"aa");
    EXPECT_EQ(Journal.Take(), "field key A; field char a; field key A; field char a");
}

class FormKeys : public testing::Test {
protected:
    FormKeys() {
        Form->SetCaption(L"form");
        // The group is no tab stop itself; Tab passes through it to the nested field.
        for (TField* field : {First, Nested, Last})
            field->TabStop = true;
        Journal.Take();
        Form->Show();
        PumpMessages();
        EXPECT_EQ(Journal.Take(), "first enter");
    }

    TFailOnUiException FailOnException;
    TForeignWindow Host;
    TComponentPtr<TKeyProbe<TForm>> Form = MakeComponent<TKeyProbe<TForm>>();
    TField* First = Add<TField>(*Form, L"first", {0, 0, 50, 20});
    TField* Group = Add<TField>(*Form, L"group", {0, 30, 50, 60});
    TField* Nested = Add<TField>(*Group, L"nested", {0, 0, 50, 20});
    TField* Last = Add<TField>(*Form, L"last", {0, 70, 50, 90});
};

TEST_F(FormKeys, PreviewingFormSeesKeysFirstAndMayConsumeThem) {
    Form->KeyPreview = true;
    Form->Consumes = 'B';
    TypeText(L"a");
    EXPECT_EQ(Journal.Take(), "form key A; first key A; form char a; first char a");
    // Sent straight to the window, so no character follows. The form sets the key to 0, and the
    // first field never sees it.
    SendMessageW(First->Handle(), WM_KEYDOWN, 'B', 0);
    EXPECT_EQ(Journal.Take(), "form key B");
}

TEST_F(FormKeys, TabWalksTheTabOrderEnteringAndLeavingContainers) {
    TypeKey(VK_TAB);
    EXPECT_EQ(Journal.Take(), "first exit; group enter; nested enter");
    TypeKey(VK_TAB);
    EXPECT_EQ(Journal.Take(), "nested exit; group exit; last enter");
    Group->SetEnabled(false);
    // Going back from the last field, the nested one is skipped because its container is disabled.
    TypeKey(VK_TAB, {ssShift});
    EXPECT_TRUE(First->Focused());

    Group->SetEnabled(true);
    // The order is now first, last, group, so Tab from the first field leads to the last.
    Last->SetTabOrder(1);
    TypeKey(VK_TAB);
    EXPECT_EQ(Form->ActiveControl(), Last);
    Last->Intercept = [](TMessage& message) { return message.Msg == WM_GETDLGCODE && (message.Result = DLGC_WANTTAB); };
    TypeKey(VK_TAB);
    EXPECT_TRUE(Last->Focused());
    // The field claims Tab but not the arrows, so Up still moves the focus, back to the first
    // field.
    TypeKey(VK_UP);
    EXPECT_TRUE(First->Focused());
}

TEST_F(FormKeys, FocusReturnsWithActivationAndLeavesWhatIsHiddenOrFreed) {
    Nested->SetFocus();
    SetActiveWindow(Host.Handle());
    EXPECT_FALSE(Form->Active());
    SetActiveWindow(Form->Handle());
    EXPECT_TRUE(Form->Active() && Nested->Focused());
    Journal.Take();

    // Hiding a container must also take the focus from the field inside it; the form's own window
    // receives it.
    Group->Hide();
    EXPECT_EQ(Journal.Take(), "nested exit; group exit");
    EXPECT_TRUE(Form->Focused());
    Last->SetFocus();
    Last->Free();
    EXPECT_TRUE(Form->Focused());
    // The form must forget the freed control, or it would keep a pointer to nothing.
    EXPECT_EQ(Form->ActiveControl(), nullptr);
}

TEST_F(FormKeys, MainMenuShortCutsWork) {
    Form->SetMenu(CreateComponent<TMainMenu>(Form.get()));
    AddItem(Form->Menu()->Items(), L"save")->ShortCut = TextToShortCut(L"Ctrl+S");
    TypeKey('S', {ssCtrl});
    // No "first key S" is noted: the menu takes the key before the focused field gets it.
    EXPECT_EQ(Journal.Take(), "save");
}

} // namespace
} // namespace rb
