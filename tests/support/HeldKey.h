#pragma once

#include "support/RealInput.h"

namespace rb {

/// Keeps a key down while it lives; 0 is no key. Put the mouse in its place first: once the pointer has moved, Wine
/// takes over the modifier keys of the display, which has none down.
class [[nodiscard]] THeldKey {
public:
    explicit THeldKey(WORD key) : FKey(key) {
        if (FKey)
            PressKey(FKey);
    }
    THeldKey(const THeldKey&) = delete;
    THeldKey& operator=(const THeldKey&) = delete;
    ~THeldKey() {
        if (FKey)
            ReleaseKey(FKey);
    }

private:
    WORD FKey;
};

} // namespace rb
