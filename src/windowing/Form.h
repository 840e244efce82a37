#pragma once

#include "windowing/CustomControls.h"

namespace rb {

class TMainMenu;

enum TModalResult : std::int32_t { mrNone, mrOk, mrCancel };
enum TWindowState : std::uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle : std::uint8_t { fsNormal, fsStayOnTop };
enum TPosition : std::uint8_t { poDesigned, poDefaultPosOnly, poScreenCenter };
enum TDragKind : std::uint8_t { dkDrag, dkDock };

enum class TFormBorderStyle : std::uint8_t { None, Single, Sizeable };
enum class TBorderIcon : std::uint8_t { SystemMenu, Minimize, Maximize };
using TBorderIcons = TSet<TBorderIcon, std::uint8_t>;
enum class TCloseAction : std::uint8_t { None, Hide, Free };

/// How far the compositor's glass reaches into a form.
struct TGlassFrame {
    bool Enabled = false;
    bool SheetOfGlass = false; ///< The whole window, whatever the margins.
    TMargins Margins = {};
};

using TCloseEvent = TMethod<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TMethod<void(TObject* sender, bool& canClose)>;

/// A window of its own on the desktop or, once it has a Parent, inside another control. It starts hidden, and keeps
/// track of which of its controls has the focus.
///
/// A subclass creates its controls in Build, not in its constructor: there the form is whole, and is loading.
class TCustomForm : public TCustomControl {
public:
    explicit TCustomForm(TComponent* owner);

    // Showing and closing

    /// Shows the form and runs a message loop, with the thread's other windows disabled, until ModalResult is set.
    virtual TModalResult ShowModal();
    bool IsModal() const { return FModal; }
    /// Cancels a modal form; asks OnCloseQuery and OnClose of any other.
    void Close();
    /// Frees the form once the messages that are waiting have been handled.
    void Release();

    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    /// Only its shortcuts and commands: a menu bar control shows it.
    TMainMenu* Menu() const;
    void SetMenu(TMainMenu* menu);
    /// Hands GlassFrame to the compositor. True when the glass now reaches into the window.
    bool ApplyGlassFrame();

    // Activation and focus

    bool Active() const { return FActive; }
    /// Windows decides this for a top-level form, which then gets CM_ACTIVATE or CM_DEACTIVATE. For a form inside
    /// another control, only the flag changes.
    void SetActive(bool active);
    /// The control that has the focus whenever the form is active.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    /// Makes a control the active one (null: the form itself) and gives it the focus, activating the form.
    void FocusControl(TWinControl* control);
    /// Takes the focus from a control and from everything inside it.
    void DefocusControl(TWinControl* control);
    /// Records that a control has got the focus, and sends CM_EXIT and CM_ENTER to the controls left and entered.
    void SetFocusedControl(TWinControl* control);
    void SetFocus() override;

    // Each of these raises its event.
    virtual void Activate();
    virtual void Deactivate();
    void Paint() override;

    TRect GetClientRect() const override;
    void MouseWheelHandler(TMessage& message) override;
    /// Leaves the form's position alone.
    void ChangeScale(int m, int d) override;

    /// Setting it ends ShowModal.
    TModalResult ModalResult = mrNone;
    /// The form sees keys before its controls do.
    bool KeyPreview = false;
    /// Where a top-level form first appears.
    TPosition Position = poDefaultPosOnly;
    /// A top-level form that is moved to within SnapBuffer pixels of an edge of the work area jumps onto it.
    bool ScreenSnap = false;
    int SnapBuffer = 10;
    int PixelsPerInch = 96;
    TDragKind DragKind = dkDrag;
    TGlassFrame GlassFrame;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    /// Runs Build between BeginLoading and EndLoading, then raises OnCreate.
    void AfterConstruction() override;
    void BeforeDestruction() override;
    /// Sets the form's properties and creates its components. An override calls the inherited one first.
    virtual void Build() {}

    void HandleMessage(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    bool CanShowAlone() const override { return true; }

    /// Raise OnShow and OnHide. A subclass may call DoShow and show the window itself on CM_SHOWINGCHANGED: the
    /// inherited handling then leaves both out.
    virtual void DoShow();
    virtual void DoHide();

private:
    bool IsTopLevel() const { return !Parent() && !ParentWindow(); }
    DWORD FrameStyle() const;
    void ShowingChanged();
    void PlaceForFirstShow();
    void SnapToWorkArea(WINDOWPOS& position) const;
    void SizeChanged(WPARAM kind);
    TCloseAction AskToClose();
    void RunModalLoop();
    void EndModalShowing(HWND activeBefore);
    void ActivationChanged(TMessage& message);
    void FocusActiveControl();
    bool MoveFocusByKey(const TMessage& message);

    TComponentRef<TWinControl> FActiveControl;
    TComponentRef<TWinControl> FEnteredControl; ///< The innermost control that has had CM_ENTER and no CM_EXIT.
    TComponentRef<TMainMenu> FMenu;
    TWindowState FWindowState = wsNormal;
    TFormStyle FFormStyle = fsNormal;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::Sizeable;
    TBorderIcons FBorderIcons{TBorderIcon::SystemMenu, TBorderIcon::Minimize, TBorderIcon::Maximize};
    bool FActive = false;
    bool FModal = false;
    bool FPlaced = false;
    bool FCreated = false;
};

/// The base of forms that need nothing more.
class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

/// The control itself, or the nearest of its parents, that is a form.
TCustomForm* FindParentForm(TControl* control);
/// The outermost such form: the one that manages the control's focus.
TCustomForm* GetParentForm(TControl* control);

} // namespace rb
