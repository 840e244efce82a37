#include "windowing/ControlCanvas.h"

#include "windowing/WinControl.h"

namespace rb {
namespace {

std::vector<TControlCanvas*> Borrowers;

} // namespace

TControlCanvas::~TControlCanvas() {
    ReleaseContext();
}

void TControlCanvas::SetControl(TControl* control) {
    ReleaseContext();
    FControl = control;
}

void TControlCanvas::CreateHandle() {
    ReleaseContext();
    if (!FControl)
        return;
    TWinControl* window = FControl->AsWinControl() ? FControl->AsWinControl() : FControl->Parent();
    FBorrowedFrom = window ? window->Handle() : nullptr;
    // A control that is on no window can still measure with the screen's context, but must not draw on it.
    FBorrowed = GetDC(FBorrowedFrom);
    Borrowers.push_back(this);
    if (!FBorrowedFrom) {
        IntersectClipRect(FBorrowed, 0, 0, 0, 0);
    } else if (window != FControl) {
        OffsetWindowOrgEx(FBorrowed, -FControl->Left(), -FControl->Top(), nullptr);
        IntersectClipRect(FBorrowed, 0, 0, FControl->Width(), FControl->Height());
    }
    SetHandle(FBorrowed);
}

void TControlCanvas::ReleaseContext() {
    if (std::erase(Borrowers, this) == 0)
        return;
    if (HandleAllocated() && Handle() == FBorrowed)
        SetHandle(nullptr);
    ReleaseDC(FBorrowedFrom, std::exchange(FBorrowed, nullptr));
}

void TControlCanvas::ReleaseBorrowedContexts() {
    while (!Borrowers.empty())
        Borrowers.back()->ReleaseContext();
}

} // namespace rb
