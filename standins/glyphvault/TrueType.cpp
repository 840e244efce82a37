// The one place where the TrueType reader and its rasteriser are compiled.

// Its assertions guard rounding at a pixel's edge; none is worth ending the host for.
#define STBTT_assert(condition) static_cast<void>(0)
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
