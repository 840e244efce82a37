// Decodes every PNG file of a folder and encodes it again into another folder: once as it was, and once with the
// other interlacing, as <name>.flipped.png.

#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/Startup.h"
#include "windowing/drawing/PngData.h"

namespace rb {

std::span<const TLayer> ProgramLayers();

namespace {

constexpr int CompressionLevel = 9;

TPngData Decode(const std::wstring& path) {
    const TBytes file = ReadAllBytes(path);
    TByteReader reader(file);
    return DecodePng(reader);
}

void Resave(const std::wstring& source, const std::wstring& target) {
    for (const TFolderEntry& entry : FindEntries(IncludeTrailingBackslash(source) + L"*.png")) {
        TPngData png = Decode(IncludeTrailingBackslash(source) + entry.Name);
        const std::wstring saved = IncludeTrailingBackslash(target) + entry.Name;
        WriteAllBytes(saved, EncodePng(png, CompressionLevel));
        png.Interlaced = !png.Interlaced;
        WriteAllBytes(ChangeFileExt(saved, L".flipped.png"), EncodePng(png, CompressionLevel));
    }
}

} // namespace
} // namespace rb

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    const rb::TStartup startup(rb::ProgramLayers());
    rb::Resave(argv[1], argv[2]);
    return 0;
}
