#include "windowing/ColorDialog.h"

#include "windowing/Application.h"
#include "windowing/drawing/Colors.h"

#include <algorithm>
#include <commdlg.h>

namespace rb {

bool TColorDialog::Execute() {
    const auto toWindows = [](TColor color) -> COLORREF { return ColorToRGB(color) & ColorRgbMask; };
    std::array<COLORREF, std::tuple_size_v<decltype(CustomColors)>> custom;
    std::ranges::transform(CustomColors, custom.begin(), toWindows);

    CHOOSECOLORW dialog{sizeof(dialog)};
    dialog.hwndOwner = Application().DialogOwnerWindow();
    dialog.rgbResult = toWindows(Color);
    dialog.lpCustColors = custom.data();
    dialog.Flags = CC_RGBINIT | (FullOpen ? CC_FULLOPEN : 0);
    if (!ChooseColorW(&dialog))
        return false;
    Color = dialog.rgbResult;
    std::ranges::copy(custom, CustomColors.begin());
    return true;
}

} // namespace rb
