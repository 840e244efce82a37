#include "Harness.h"

#include "graphics/codecs/Tga.h"

void rb::Fuzz(TByteSpan input) {
    TouchRows(ReadTga(input));
}
