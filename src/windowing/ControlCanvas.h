#pragma once

#include "runtime/Win32.h"
#include "windowing/drawing/Canvas.h"

namespace rb {

class TControl;

/// The canvas of a control. While the control paints, it is given the device context to use; at other times it borrows
/// one of the control's window on demand, and gives it back before the next message has been handled.
class TControlCanvas : public TCanvas {
public:
    ~TControlCanvas() override;

    TControl* Control() const { return FControl; }
    void SetControl(TControl* control);

    /// Gives back the device contexts that control canvases have borrowed.
    static void ReleaseBorrowedContexts();

protected:
    void CreateHandle() override;

private:
    void ReleaseContext();

    TControl* FControl = nullptr;
    HWND FBorrowedFrom = nullptr;
    HDC FBorrowed = nullptr;
};

} // namespace rb
