/*
 * Keeps two registries, one from file extensions and one from clipboard formats to functions that
 * make an empty graphic. Loading looks up the function, fills a new graphic and only then hands it
 * to the picture, so an exception on the way leaves the old one in place. The registries are
 * shared by all pictures and have no lock.
 */
#include "windowing/drawing/Picture.h"

#include "runtime/Exceptions.h"
#include "runtime/FileStream.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"
#include "windowing/drawing/Bitmap.h"
#include "windowing/drawing/Clipboard.h"
#include "windowing/drawing/PngImage.h"

#include <vector>

namespace rb {
namespace {

struct TFileFormat {
    std::wstring Extension;
    std::wstring Description;
    TGraphicClass Class;
};

struct TClipboardFormat {
    UINT Format;
    TGraphicClass Class;
};

std::vector<TFileFormat> FileFormats;
std::vector<TClipboardFormat> ClipboardFormats;

TGraphicClass ClassForExtension(const std::wstring& extension) {
    // The first match wins, so a later registration of the same extension hides the earlier one
    // until its class is unregistered.
    for (const TFileFormat& format : FileFormats)
        if (SameText(format.Extension, extension))
            return format.Class;
    throw EInvalidGraphic(Format(L"Unknown picture file extension (%s)", extension));
}

std::unique_ptr<TGraphic> GraphicFrom(const TClipboard& clipboard) {
    // Declared before the graphic is loaded, so the clipboard stays open while the data handle,
    // which the clipboard owns, is being read.
    const TOpenClipboard open(clipboard);
    // The order of registration decides which format is taken, not the order in which the
    // clipboard offers them.
    for (const auto& [format, graphicClass] : ClipboardFormats) {
        if (const HANDLE data = open.Data(format)) {
            std::unique_ptr<TGraphic> graphic = graphicClass();
            graphic->LoadFromClipboardFormat(format, data);
            return graphic;
        }
    }
    throw EInvalidGraphic(L"The clipboard holds no picture");
}

} // namespace

void TPicture::LoadFromFile(const std::wstring& fileName) {
    std::unique_ptr<TGraphic> graphic = ClassForExtension(ExtractFileExt(fileName))();
    // Not the graphic's LoadFromFile, which may hand an extension that it does not know back to a picture.
    TFileStream file(fileName, TFileMode::Read);
    graphic->LoadFromStream(file);
    SetGraphic(std::move(graphic));
}

void TPicture::Assign(const TPersistent* source) {
    if (!source)
        SetGraphic(nullptr);
    else if (const auto* clipboard = dynamic_cast<const TClipboard*>(source))
        SetGraphic(GraphicFrom(*clipboard));
    else
        TPersistent::Assign(source);
}

void TPicture::RegisterFileFormat(std::wstring_view extension, std::wstring_view description, TGraphicClass graphic) {
    // "png" is stored as ".png", the form in which LoadFromFile looks it up.
    FileFormats.insert(FileFormats.begin(), {Format(L".%s", extension), std::wstring(description), graphic});
}

void TPicture::RegisterClipboardFormat(UINT format, TGraphicClass graphic) {
    ClipboardFormats.insert(ClipboardFormats.begin(), {format, graphic});
}

void TPicture::UnregisterGraphicClass(TGraphicClass graphic) {
    // Classes are compared by the address of their maker function, so pass the same
    // &NewGraphic<...> as at registration. All entries of that class go, from both lists.
    const auto isOfClass = [=](const auto& format) { return format.Class == graphic; };
    std::erase_if(FileFormats, isOfClass);
    std::erase_if(ClipboardFormats, isOfClass);
}

void InitPictureFormats() {
    TPicture::RegisterFileFormat(L"png", L"Portable Network Graphics", &NewGraphic<TPngImage>);
    TPicture::RegisterClipboardFormat(CF_BITMAP, &NewGraphic<TBitmap>);
}

// Drops every registration, including those made by others after InitPictureFormats.
void DonePictureFormats() {
    FileFormats.clear();
    ClipboardFormats.clear();
}

} // namespace rb
