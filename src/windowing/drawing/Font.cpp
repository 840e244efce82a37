#include "windowing/drawing/Font.h"

#include "runtime/Text.h"

namespace rb {
namespace {

constexpr int PointsPerInch = 72;

} // namespace

template <typename Value>
void TFont::Change(Value& field, const Value& value) {
    if (field == value)
        return;
    field = value;
    FHandle.reset();
    OnChange(this);
}

void TFont::Assign(const TPersistent* source) {
    if (const auto* font = dynamic_cast<const TFont*>(source))
        Change(FData, font->FData);
    else
        TPersistent::Assign(source);
}

void TFont::SetName(std::wstring_view name) {
    Change(FData.Name, std::wstring(name));
}

void TFont::SetHeight(int height) {
    Change(FData.Height, height);
}

int TFont::Size() const {
    return -MulDiv(Height(), PointsPerInch, USER_DEFAULT_SCREEN_DPI);
}

void TFont::SetSize(int size) {
    SetHeight(-MulDiv(size, USER_DEFAULT_SCREEN_DPI, PointsPerInch));
}

void TFont::SetStyle(TFontStyles style) {
    Change(FData.Style, style);
}

void TFont::SetColor(TColor color) {
    Change(FData.Color, color);
}

HFONT TFont::Handle() const {
    if (!FHandle) {
        LOGFONTW description{};
        description.lfHeight = Height();
        description.lfWeight = Style().Has(fsBold) ? FW_BOLD : FW_NORMAL;
        description.lfItalic = Style().Has(fsItalic);
        description.lfUnderline = Style().Has(fsUnderline);
        description.lfStrikeOut = Style().Has(fsStrikeOut);
        description.lfCharSet = DEFAULT_CHARSET;
        CopyText(description.lfFaceName, Name());
        FHandle.reset(CreateFontIndirectW(&description));
    }
    return FHandle.get();
}

} // namespace rb
