#include "plugin/model/PluginRecords.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>

namespace rb {

std::wstring TPluginLoadInfo::Name() const {
    return std::wstring(BoundedText(NameText));
}

std::wstring TPluginLoadInfo::FileName() const {
    return std::wstring(BoundedText(FileNameText));
}

void TPluginLoadInfo::SetName(std::wstring_view name) {
    CopyText(NameText, name);
}

void TPluginLoadInfo::SetFileName(std::wstring_view fileName) {
    CopyText(FileNameText, fileName);
}

std::string_view TPluginBus::Label() const {
    return BoundedText(LabelText);
}

void TPluginBus::SetLabel(std::string_view label) {
    CopyText(LabelText, label);
}

TMidiPitch::TMidiPitch(float pitch) {
    constexpr int HighestKey = 127;
    constexpr float CentsPerSemitone = 100;
    const int nearest = Round(pitch);
    Key = static_cast<std::uint8_t>(std::clamp(nearest, 0, HighestKey));
    Cents = (pitch - static_cast<float>(nearest)) * CentsPerSemitone;
}

} // namespace rb
