#include "FontFile.h"

#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

asm(R"(
    .section .rdata, "dr"
BuiltInFontBegin:
    .incbin "OpenSans-Regular.ttf"
BuiltInFontEnd:
    .text
)");
extern "C" const std::uint8_t BuiltInFontBegin[], BuiltInFontEnd[];

namespace glyphvault {
namespace {

/// Leaves the reader after the font's version tag. Raises EReadError where the file is too short.
std::uint32_t SeekFirstFont(rb::TByteReader& reader) {
    constexpr int VersionAndFontCount = 8;
    if (reader.ReadBigEndian<std::int32_t>() != rb::FourCC("ttcf"))
        return 0;
    reader.Skip(VersionAndFontCount);
    const auto start = reader.ReadBigEndian<std::uint32_t>();
    reader.Seek(start);
    reader.Skip(sizeof(std::int32_t));
    return start;
}

bool TablesLieInFile(rb::TByteReader& reader) {
    constexpr int SearchHints = 6;
    constexpr int TagAndChecksum = 8;
    const int tableCount = reader.ReadBigEndian<std::uint16_t>();
    reader.Skip(SearchHints);
    for (int i = 0; i < tableCount; ++i) {
        reader.Skip(TagAndChecksum);
        const std::int64_t offset = reader.ReadBigEndian<std::uint32_t>();
        if (offset + reader.ReadBigEndian<std::uint32_t>() > reader.Size())
            return false;
    }
    return true;
}

} // namespace

rb::TBytes ReadFontFile(const char* path) {
    try {
        return rb::ReadAllBytes(rb::FromAnsi(path));
    } catch (const rb::EStreamError&) {
        return {};
    } catch (const std::bad_alloc&) {
        // A file too large for memory is no font either, and its caller still needs one.
        return {};
    }
}

rb::TBytes BuiltInFontFile() {
    return {BuiltInFontBegin, BuiltInFontEnd};
}

std::optional<std::uint32_t> FindFirstFont(rb::TByteSpan file) {
    try {
        rb::TByteReader reader(file);
        const std::uint32_t start = SeekFirstFont(reader);
        return TablesLieInFile(reader) ? std::optional(start) : std::nullopt;
    } catch (const rb::EReadError&) {
        return std::nullopt;
    }
}

} // namespace glyphvault
