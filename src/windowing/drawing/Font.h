#pragma once

#include "runtime/Handles.h"
#include "runtime/Set.h"
#include "windowing/drawing/Colors.h"
#include "windowing/drawing/Persistent.h"

#include <string>

namespace rb {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

/// The description of a Windows font, and its colour. The GDI font is made only when someone asks for the handle.
/// A new font is Tahoma, 8 points, in the scheme's text colour. GUI thread only.
class TFont : public TPersistent {
public:
    /// Fires after every real change.
    TNotifyEvent OnChange;

    /// Takes over another font, with one OnChange at most.
    void Assign(const TPersistent* source) override;

    const std::wstring& Name() const { return FData.Name; }
    void SetName(std::wstring_view name);
    /// In pixels: negative for the height of the characters, positive for that of their cell.
    int Height() const { return FData.Height; }
    void SetHeight(int height);
    /// The height in points at 96 pixels per inch, with the opposite sign.
    int Size() const;
    void SetSize(int size);
    TFontStyles Style() const { return FData.Style; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return FData.Color; }
    void SetColor(TColor color);

    /// Belongs to the font, and is valid until its next change.
    HFONT Handle() const;

private:
    struct TData {
        std::wstring Name = L"Tahoma";
        int Height = -11;
        TFontStyles Style;
        TColor Color = clWindowText;

        bool operator==(const TData&) const = default;
    };

    template <typename Value>
    void Change(Value& field, const Value& value);

    TData FData;
    mutable TFontHandle FHandle;
};

} // namespace rb
