#pragma once

#include "windowing/drawing/Graphic.h"

#include <memory>

namespace rb {

/// Stands for a class of graphics by making an empty one: `&NewGraphic<TBitmap>`.
using TGraphicClass = std::unique_ptr<TGraphic> (*)();

template <typename Graphic>
std::unique_ptr<TGraphic> NewGraphic() {
    return std::make_unique<Graphic>();
}

/// Holds a graphic of whichever class is registered for a file's extension or for the clipboard's format.
/// PNG files and CF_BITMAP are built in. GUI thread only.
class TPicture : public TPersistent {
public:
    /// Null while there is none.
    TGraphic* Graphic() const { return FGraphic.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic) { FGraphic = std::move(graphic); }

    /// Raises EInvalidGraphic for an extension that is not registered. On failure the old graphic stays.
    void LoadFromFile(const std::wstring& fileName);
    /// Null drops the graphic; from a TClipboard it takes the best registered format.
    void Assign(const TPersistent* source) override;

    /// A later registration goes before an earlier one. The extension comes without its dot.
    static void RegisterFileFormat(std::wstring_view extension, std::wstring_view description, TGraphicClass graphic);
    static void RegisterClipboardFormat(UINT format, TGraphicClass graphic);
    static void UnregisterGraphicClass(TGraphicClass graphic);

private:
    std::unique_ptr<TGraphic> FGraphic;
};

/// Registers the built-in formats.
void InitPictureFormats();
void DonePictureFormats();

} // namespace rb
