#pragma once

#include "gui/core/TouchApis.h"
#include "runtime/Scope.h"
#include "windowing/WinControl.h"

#include <cmath>

namespace rb {

/// Stands in for a touch screen while it lives: what it sends arrives as Windows' own touch messages would.
class TTouchDevice {
public:
    TTouchDevice() {
        TouchApis.GetTouchInputInfo = [](HTOUCHINPUT handle, UINT count, TOUCHINPUT* inputs, int) -> BOOL {
            std::copy_n(reinterpret_cast<TBatch*>(handle)->Inputs, count, inputs);
            return count > 0;
        };
        TouchApis.CloseTouchInputHandle = [](HTOUCHINPUT handle) -> BOOL {
            return reinterpret_cast<TBatch*>(handle)->Closed = true;
        };
    }

    /// An event of finger `id`, with TOUCHEVENTF_ flags, at a point of a control.
    static TOUCHINPUT Finger(DWORD id, DWORD flags, const TControl& control, double x, double y, DWORD time = 0) {
        const TPoint origin = control.GetClientOrigin();
        TOUCHINPUT input{};
        input.x = std::lround((origin.X + x) * 100);
        input.y = std::lround((origin.Y + y) * 100);
        input.dwID = id;
        input.dwFlags = flags;
        input.dwTime = time;
        return input;
    }

    /// One WM_TOUCH. Answers whether its handle was closed.
    bool Send(TWinControl& window, std::initializer_list<TOUCHINPUT> inputs) const {
        TBatch batch{inputs.begin()};
        window.Perform(WM_TOUCH, inputs.size(), reinterpret_cast<LPARAM>(&batch));
        return batch.Closed;
    }

private:
    struct TBatch {
        const TOUCHINPUT* Inputs;
        bool Closed = false;
    };

    TScopedValue<TTouchApis> FRealApis{TouchApis, TTouchApis{}};
};

} // namespace rb
