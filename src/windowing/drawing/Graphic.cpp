/*
 * Supplies what graphics share: files are handled through the virtual stream methods, so a class
 * that overrides those two gets loading and saving by file name as well. The stream and clipboard
 * methods here only raise, for classes without such a format.
 */
#include "windowing/drawing/Graphic.h"

#include "runtime/Exceptions.h"
#include "runtime/FileStream.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "windowing/drawing/Clipboard.h"

namespace rb {
namespace {

[[noreturn]] void RaiseNoFormat(std::wstring_view kind) {
    throw EInvalidOperation(Format(L"This kind of graphic has no %s format", kind));
}

} // namespace

void TGraphic::LoadFromFile(const std::wstring& fileName) {
    TFileStream file(fileName, TFileMode::Read);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::wstring& fileName) const {
    // Encoding can raise, and at this point the file has not been touched.
    TMemoryStream encoded;
    SaveToStream(encoded);
    WriteAllBytes(fileName, encoded.Bytes());
}

void TGraphic::LoadFromStream(TStream&) {
    RaiseNoFormat(L"file");
}

void TGraphic::SaveToStream(TStream&) const {
    RaiseNoFormat(L"file");
}

void TGraphic::LoadFromClipboardFormat(UINT, HANDLE) {
    RaiseNoFormat(L"clipboard");
}

TClipboardData TGraphic::SaveToClipboardFormat() const {
    RaiseNoFormat(L"clipboard");
}

// Reached from TPersistent::Assign when the destination does not know this graphic. Any
// destination but a clipboard ends in EConvertError.
void TGraphic::AssignTo(TPersistent& dest) const {
    if (auto* clipboard = dynamic_cast<TClipboard*>(&dest))
        clipboard->SetGraphic(*this);
    else
        TPersistent::AssignTo(dest);
}

void TGraphic::DefineProperties(TFiler& filer) {
    // An empty graphic reports no data, so WriteData is not called on an image that has nothing to
    // encode.
    filer.DefineBinaryProperty(L"Data", Bind<&TGraphic::ReadData>(this), Bind<&TGraphic::WriteData>(this), !Empty());
}

} // namespace rb
