// The note that stands in the host's window while a bridged plugin's editor has a window of its own.

#include "graphics/text/FontService.h"
#include "gui/controls/QuickLabel.h"
#include "gui/forms/SysBtn.h"
#include "plugin/editors/BridgedEditorForm.h"
#include "support/ForeignWindow.h"
#include "support/Pictures.h"
#include "support/Printers.h"
#include "support/RealInput.h"
#include "support/SaveImage.h"
#include "support/UiScripts.h"

namespace rb {
namespace {

constexpr TSize FormSize{353, 186};
constexpr TPoint OutsideTheWindow{20, 20};

/// The form's panel in a host's window, with its button's presses and the form's close requests written down.
class BridgedEditorForm : public testing::Test {
protected:
    BridgedEditorForm() {
        ResetInput();
        Form->OnShowEditor = Bind<&BridgedEditorForm::ShowEditor>(this);
        Form->OnClose = Bind<&BridgedEditorForm::Closing>(this);
        Form->SynthPanel->ReparentTo(Window.Handle());
    }
    ~BridgedEditorForm() override { ResetInput(); }

    TPoint ButtonCenter() const { return CenterOf(*Form->ShowEditorBtn); }

    /// Real frames of the shared animation timer, as a host has them.
    ISharedAnimTimer& AnimTimer() const { return *Timer; }

    void ShowEditor(TBridgedEditorForm& form) { Presses.push_back(&form); }
    void Closing(TObject*, TCloseAction&) { ++CloseRequests; }

    TFailOnUiException NoExceptions;
    TForeignWindow Window;
    TComponentPtr<TBridgedEditorForm> Form = MakeComponent<TBridgedEditorForm>();
    std::vector<TBridgedEditorForm*> Presses;
    int CloseRequests = 0;

private:
    const std::unique_ptr<ISharedAnimTimer, void (*)(ISharedAnimTimer*)> Timer{
        GlyphVault.AcquireSharedAnimTimer(), [](ISharedAnimTimer* timer) { timer->Release(); }};
};

TEST_F(BridgedEditorForm, ShowsItsNoteAndButtonInTheHostsWindow) {
    TWrapperSynthPanel& panel = *Form->SynthPanel;
    EXPECT_EQ(GetParent(panel.Handle()), Window.Handle());
    EXPECT_TRUE(IsWindowVisible(panel.Handle()));
    EXPECT_EQ(panel.BoundsRect().Size(), FormSize);
    EXPECT_EQ(Form->DetachedLabel->Caption(), L"This plugin's editor window is detached.");
    EXPECT_EQ(Form->AdviceLabel->Caption(), L"If you don't see it, click the button below to show it.");
    EXPECT_EQ(Form->ShowEditorBtn->Caption(), L"Toggle");
    EXPECT_EQ(Form->ShowEditorBtn->Hint, L"|Show plugin editor");

    const TPicturePtr picture = Render(panel);
    SaveImage(*picture, L"bridged-editor-form");
    EXPECT_EQ(DifferenceOf(*picture, *Screenshot(panel)), TRect{});
}

TEST_F(BridgedEditorForm, ItsButtonCallsTheOwnerAndRunsNoSystemCommand) {
    ClickAt(ButtonCenter());
    EXPECT_EQ(Presses, std::vector{Form.get()});

    // A system button would close its form on a double click.
    DoubleClickAt(ButtonCenter());
    EXPECT_EQ(CloseRequests, 0);
    EXPECT_EQ(Presses.size(), 3u);
    EXPECT_EQ(GetParent(Form->SynthPanel->Handle()), Window.Handle());

    // Without an owner, a click has nobody to tell.
    Form->OnShowEditor = nullptr;
    ClickAt(ButtonCenter());
    EXPECT_EQ(Presses.size(), 3u);
}

TEST_F(BridgedEditorForm, LeavesTheMessageQueueEmptyAndTheAnimationsStill) {
    EXPECT_TRUE(PumpRunsEmpty());
    MoveMouse(ButtonCenter());
    ClickAt(ButtonCenter());
    MoveMouse(OutsideTheWindow);
    ASSERT_TRUE(PumpUntil([&] { return AnimTimer().CallbackCount() == 0; }));
    EXPECT_TRUE(PumpRunsEmpty());
    EXPECT_FALSE(AnimTimer().IsTicking());
}

} // namespace
} // namespace rb
