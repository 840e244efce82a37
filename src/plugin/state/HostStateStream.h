#pragma once

#include "plugin/model/PlugClass.h"
#include "runtime/Stream.h"

#include <cstdint>
#include <string>

namespace rb {

/// The format word of a plugin preset, the only format that describes its plugin.
constexpr std::int16_t HostFormatPluginPreset = 48;

/// The plugin that a preset asks the workstation to open.
struct TTLPluginInfo {
    std::wstring Name;
    std::wstring DisplayName;
    TPlugClass PlugClass = pcVSTEffect;
    TByteSpan State; ///< Written for the two native classes alone, and only when it has an address.
    bool IsGenerator = false;
};

/// Writes a file in the workstation's own format at the stream's position, and leaves that at the first event.
/// `variant` is 0, 1 or 2; its meaning is the workstation's.
void WriteHostStateStream(TStream& stream, std::int16_t format, const TTLPluginInfo& info, int variant);

} // namespace rb
