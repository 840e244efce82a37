#include "Harness.h"

#include "plugin/state/VstPresetLayout.h"

void rb::Fuzz(TByteSpan input) {
    const auto layout = ParseVstPresetLayout(input);
    if (!layout)
        return;
    for (const TPresetEntry& entry : layout->Entries) {
        const bool inside = entry.Offset >= 0 && entry.Size >= 0 && entry.Size <= std::ssize(input) - entry.Offset;
        Require(inside || !layout->Holds(entry));
    }
}
