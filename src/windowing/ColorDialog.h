#pragma once

#include "foundation/Color.h"

#include <array>

namespace rb {

/// Windows' dialog for choosing a colour.
struct TColorDialog {
    /// Modal. True, with Color changed, when the user accepted.
    bool Execute();

    TColor Color = 0;
    std::array<TColor, 16> CustomColors{};
    /// Opens with the controls for mixing a colour already shown.
    bool FullOpen = false;
};

} // namespace rb
