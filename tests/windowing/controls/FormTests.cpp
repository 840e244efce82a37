/*
 * Checks forms as their users meet them: showing, closing, sizing, nesting, modal loops and what
 * they cost in windows and GDI objects. The fixture makes a foreign window the application's
 * handle and creates a form that is owned by it. Events are read from Journal or seen in the state
 * of real windows, and some effects arrive only once messages are pumped. Steps that must happen
 * inside a modal loop are handed to an idle script before ShowModal is called.
 */
#include "Probes.h"
#include "support/Resources.h"
#include "windowing/Screen.h"
#include "windowing/drawing/Canvas.h"

namespace rb {
namespace {

class Forms : public testing::Test {
protected:
    // Runs after the members are made, so each test starts with an empty journal even if making
    // the form noted something.
    Forms() { Journal.Take(); }

    TFailOnUiException FailOnException;
    TForeignWindow Host;
    TScopedValue<HWND> HostIsApplication{Application().Handle, Host.Handle()};
    TComponentPtr<TForm> Form = MakeForm();
};

TEST_F(Forms, EventsComeInOrderAndReleaseFreesLater) {
    Form->OnShow = Noting("show");
    Form->OnActivate = Noting("activate");
    Form->OnHide = Noting("hide");
    Form->OnDestroy = Noting("destroy");
    Form->Show();
    EXPECT_EQ(Journal.Take(), "show; activate");
    EXPECT_EQ(GetWindow(Form->Handle(), GW_OWNER), Host.Handle());
    EXPECT_EQ(Screen().ActiveCustomForm(), Form.get());

    bool allowed = false;
    auto query = [&](TObject*, bool& canClose) { canClose = allowed; };
    auto free = [](TObject*, TCloseAction& action) { action = TCloseAction::Free; };
    Attach(Form->OnCloseQuery, query);
    Attach(Form->OnClose, free);
    SendMessageW(Form->Handle(), WM_CLOSE, 0, 0);
    // The query still refuses here, so the close message has no effect.
    EXPECT_TRUE(Form->Showing());
    allowed = true;
    Form->Close();
    // Close hides the form at once but frees it only when messages are pumped, so code of the form
    // that is still running can finish first.
    EXPECT_EQ(Journal.Take(), "hide");
    PumpMessages();
    EXPECT_EQ(Journal.Take(), "destroy");
    EXPECT_FALSE(Form);
}

TEST_F(Forms, ClientSizeHoldsWithAnyBorderBeforeAndAfterTheWindowExists) {
    Form->SetBorderStyle(TFormBorderStyle::Sizeable);
    TBox* corner = Add<TBox>(*Form, L"", {290, 190, 300, 200});
    // Tied to the far corner, the box would move with a change of the client area; it must stay at
    // 290, 190 through both borders.
    corner->SetAnchors({akRight, akBottom});
    Form->Show();
    EXPECT_GT(Form->Height(), 200);
    EXPECT_EQ(Form->GetClientRect(), (TRect{0, 0, 300, 200}));
    Form->SetBorderStyle(TFormBorderStyle::None);
    EXPECT_EQ(Form->BoundsRect().Size(), (TSize{300, 200}));
    EXPECT_EQ(corner->BoundsRect(), (TRect{290, 190, 300, 200}));
}

TEST_F(Forms, AreCentredSnappedAndMaximized) {
    const TRect area = Screen().WorkAreaRect();
    Form->Position = poScreenCenter;
    Form->Show();
    EXPECT_EQ(Form->Left(), (area.Width() - 300) / 2);
    Form->ScreenSnap = true;
    Form->SetBounds(9, 10, 300, 200);
    // The left edge, 9 pixels off, snaps to 0, while the top edge at 10 is too far away and stays.
    EXPECT_EQ(Form->BoundsRect().TopLeft(), (TPoint{0, 10}));

    Form->SetWindowState(wsMaximized);
    // Not an exact match, because Windows lets the frame of a maximized window reach beyond the
    // work area.
    EXPECT_GE(Form->Width(), area.Width());
    // Restored behind the form's back, so the form has to learn its state from Windows.
    ShowWindow(Form->Handle(), SW_RESTORE);
    EXPECT_EQ(Form->WindowState(), wsNormal);
    EXPECT_EQ(Form->Width(), 300);
}

TEST_F(Forms, ChildFormIsAControlWhoseFocusTheOuterFormKeeps) {
    const auto child = MakeForm({10, 20, 110, 120});
    auto* field = Add<TPane>(*child, L"field", {0, 0, 20, 20});
    child->SetParent(Form.get());
    child->Show();
    Form->Show();
    field->SetFocus();

    EXPECT_EQ(FindDragTarget({215, 175}, false), field);
    // FindParentForm stops at the nearest form, GetParentForm goes on to the outermost, and that
    // one holds the active control.
    EXPECT_EQ(FindParentForm(field), child.get());
    EXPECT_EQ(GetParentForm(field), Form.get());
    EXPECT_EQ(Form->ActiveControl(), field);
    EXPECT_THROW(child->ShowModal(), EInvalidOperation);
}

TEST_F(Forms, ModalFormBlocksTheHostUntilARealClickAnswers) {
    TBox* ok = Add<TBox>(*Form, L"ok", {0, 0, 50, 20});
    auto accept = [&](TObject*) { Form->ModalResult = mrOk; };
    Attach(ok->OnClick, accept);
    int queries = 0;
    // Refuses the first query, as 1 > 1 is false, and allows the second. The loop therefore
    // survives Close in the second step of the script and ends with the click on the box in the
    // third.
    auto refuseOnce = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
    Attach(Form->OnCloseQuery, refuseOnce);

    const TIdleScript script{
        [&] {
            queued::ClickAt({105, 105});
        },
        [&] { Form->Close(); },
        [&] { queued::ClickAt(CenterOf(*ok)); },
    };
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_TRUE(Host.Received(WM_LBUTTONDOWN).empty());
    EXPECT_FALSE(Form->Visible() || Form->IsModal());
    EXPECT_TRUE(IsWindowEnabled(Host.Handle()));
    // The host must be enabled again before the form hides, or Windows would activate some other
    // window.
    EXPECT_EQ(GetActiveWindow(), Host.Handle());
}

TEST_F(Forms, ModalLoopEndsWhenTheFormGoesOrTheHostQuits) {
    const std::function<void()> endings[] = {
        [&] { Form->Hide(); },
        [&] { PostQuitMessage(7); },
        [&] { Form.reset(); },
    };
    std::vector<WPARAM> exitCodes;
    for (const auto& ending : endings) {
        const TIdleScript script{ending};
        EXPECT_EQ(Form->ShowModal(), mrCancel);
        EXPECT_EQ(Application().ModalLevel(), 0);
        EXPECT_TRUE(IsWindowEnabled(Host.Handle()));
        // Empties the queue after each ending, so that a quit message left in it can't end the
        // next loop. The modal loop must pass on the quit that it met, which is why the host finds
        // the code 7, and finds it once.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageW(&message))
            if (message.message == WM_QUIT)
                exitCodes.push_back(message.wParam);
    }
    EXPECT_EQ(exitCodes, std::vector<WPARAM>{7});
}

/// This process's windows, at any depth. The desktop also holds those of the programs that run beside this one.
int CountWindows() {
    int count = 0;
    // Starting at the desktop, this reaches child windows at each depth, not just the top-level
    // ones.
    EnumChildWindows(
        GetDesktopWindow(),
        [](HWND window, LPARAM counter) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            *reinterpret_cast<int*>(counter) += process == GetCurrentProcessId();
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(Forms, CreatingAndFreeingLeavesWindowAndGdiCountsFlat) {
    const auto makeUsedForm = [] {
        auto form = MakeForm();
        TBox* box = Add<TBox>(*Add<TPane>(*form, L"", {0, 0, 90, 90}), L"", {0, 0, 50, 50});
        form->Show();
        PumpMessages();
        box->Canvas()->TextOut(0, 0, L"text");
        box->Canvas()->FillRect({0, 0, 5, 5});
        return form;
    };
    const auto counts = [] {
        // Pumps first, so that work still waiting in the queue doesn't count as a leak.
        PumpMessages();
        return std::pair{CountWindows(), GdiObjectCount()};
    };
    // The first form may create things that stay for good, so it is made and freed before the
    // counts are taken.
    makeUsedForm();
    const auto before = counts();
    {
        const auto form = makeUsedForm();
        // Proves that the counters notice a living form; without this, equal counts at the end
        // would mean little.
        ASSERT_GT(counts().first, before.first);
        ASSERT_GT(counts().second, before.second);
    }
    for (int i = 0; i < 20; ++i)
        makeUsedForm();
    EXPECT_EQ(counts(), before);
}

} // namespace
} // namespace rb
