/*
 * Converts plugin texts to and from 8-bit form.
 */
#include "plugin/state/PluginText.h"

#include "runtime/Text.h"

namespace rb {

std::wstring DecodePluginText(std::string_view text) {
    std::wstring decoded = FromUtf8(text);
    // A lone byte 0xE9 is not valid UTF-8 and does not survive the round trip, so it is read as
    // ANSI.
    const bool wasUtf8 = ToUtf8(decoded) == text;
    return wasUtf8 ? decoded : FromAnsi(text);
}

void WritePluginText(TByteWriter& writer, std::wstring_view text, std::size_t size) {
    std::string field(size, '\0');
    CopyUtf8(field, text);
    writer.WriteText(field);
}

} // namespace rb
