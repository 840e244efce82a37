#pragma once

#include "gui/controls/WPControlForm.h"

#include <span>

namespace rb {

class TVectorPanel;

/// One page of the gallery: rows of captioned exhibits, which it lays out from left to right.
///
///     void BuildLampsPage(TGalleryPage& page) {
///         page.Heading(L"Lamps");
///         page.Add<TLamp>(L"On", 24, 24).SetOn(true);
///     }
class TGalleryPage : public TWPControlForm {
public:
    static constexpr TColor Background = 0x4D483F;

    explicit TGalleryPage(TComponent* owner);

    /// Starts a new row under a title.
    void Heading(std::wstring_view title);

    /// A new control at the next free place, which the page owns.
    template <typename Control>
    Control& Add(std::wstring_view caption, int width, int height) {
        return AddTo<Control>(*this, Reserve(caption, {width, height}));
    }

    /// A new control inside an exhibit.
    template <typename Control>
    Control& AddTo(TWinControl& parent, const TRect& bounds) {
        Control& control = *CreateComponent<Control>(this);
        control.SetBoundsRect(bounds);
        control.SetParent(&parent);
        return control;
    }

    /// Shows a copy of a bitmap: for what cannot stand on a page itself, such as a popup window or a cursor.
    void AddPicture(std::wstring_view caption, const TDIB& picture);

private:
    TRect Reserve(std::wstring_view caption, TSize size);
    void StartRow();

    TPoint FNext;
};

/// The accents that the pages share.
constexpr TColor Orange = 0x2080F0;
constexpr TColor Teal = 0xA09020;

struct TPageEntry {
    std::wstring_view Name;
    void (*Build)(TGalleryPage& page);
};

std::span<const TPageEntry> GalleryPages();

/// The look that the gallery's panels and text editors share: light text on slate, in a sober frame.
void UseGalleryPanelLook(TVectorPanel& panel);

} // namespace rb
