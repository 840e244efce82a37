#pragma once

#include "gui/forms/NewCaption.h"
#include "gui/forms/SysBtn.h"
#include "gui/forms/VectorForm.h"

namespace rb {

/// The base of the toolkit's dialogs: a dark vector form of fixed size, with a caption bar and the five standard
/// buttons, of which only CloseBtn shows. A descendant shows those that it needs, and may add its own to the bar.
///
/// Children whose Align is alCustom are placed in the order of their Tag. Those with a Tag from 100 to 130 go to the
/// top of the area that is free: 100 to its left end, the others to its right end.
class TTLBaseVectorForm : public TVectorForm {
public:
    using TVectorForm::TVectorForm;

    TNewCaption* NewCaption = nullptr;
    TSysBtn* MaxBtn = nullptr;
    TSysBtn* MinBtn = nullptr;
    TSysBtn* MenuBtn = nullptr;
    TSysBtn* CaptionizeBtn = nullptr;
    TSysBtn* CloseBtn = nullptr;

protected:
    void Build() override;
    /// Fixes the size that Build has left.
    void Loaded() override;

    /// Adds a button with the look of the standard ones to the caption bar: aligned to the right, and left of the
    /// others.
    TSysBtn* AddCaptionButton(TSysCommand command, std::wstring_view glyph, std::wstring_view hint, TColor color);

private:
    void BuildCaptionBar();
    void BuildButtons();
    bool FormAlignInsertBefore(TWinControl* sender, TControl* first, TControl* second);
    void FormAlignPosition(TWinControl* sender, TControl* control, TRect& bounds, TRect& alignRect);
};

} // namespace rb
