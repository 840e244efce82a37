#include "Harness.h"

#include "catalogue/database/PresetNfoLayout.h"

void rb::Fuzz(TByteSpan input) {
    Require(ParsePresetNfo(input).Files.size() <= input.size());
}
