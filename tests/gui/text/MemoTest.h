#pragma once

#include "gui/text/QuickMemo.h"
#include "support/HeldKey.h"
#include "support/RealInput.h"
#include "support/ShownPanel.h"
#include "windowing/drawing/Clipboard.h"

namespace rb {

/// An editor that can paint without its block cache.
class TTestMemo : public TQuickCustomMemo {
public:
    using TQuickCustomMemo::TQuickCustomMemo;

    void SetBlockCache(bool on) {
        FUseBlockCache = on;
        Invalidate();
    }
};

/// Counts the calls of a notification.
struct TCounter {
    int Count = 0;
    void Hit(TObject*) { ++Count; }
    TNotifyEvent Event() { return Bind<&TCounter::Hit>(this); }
};

/// A memo of 300 by 150 pixels, and a single-line field below it.
class TMemoTest : public TShownPanelTest {
protected:
    TMemoTest() {
        Memo.SetOptions({qmWordBreak});
        Memo.SetStyle(psSober);
        Edit.SetStyle(psSober);
        PumpMessages();
    }

    /// Where a character of the memo shows on the screen, half a line down.
    TPoint ScreenPointOf(const TQuickCustomMemo& memo, int index, float dx = 1) const {
        const TPointF at = memo.CharPos(index);
        return memo.ClientToScreen({int(at.X + dx) - memo.HPos(), int(at.Y) - memo.VPos() + memo.LineHeight() / 2});
    }

    /// Clicks into the field and types there.
    void Type(TQuickCustomMemo& memo, std::wstring_view text) {
        if (!memo.Focused())
            ClickAt(ScreenPointOf(memo, int(memo.Text().size())));
        TypeText(text);
    }

    TTestMemo& Memo = Add<TTestMemo>({20, 20, 320, 170});
    TQuickEdit& Edit = Add<TQuickEdit>({20, 200, 220, 224});
};

} // namespace rb
