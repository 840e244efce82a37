#pragma once

#include <memory>

// The pool of 32-bit bitmaps that controls borrow while they paint, so that painting makes no DIB sections.
// Painting thread only.

namespace rb {

class TDIB;

/// Lends a bitmap of at least that size, with its clip set to (0, 0, width, height); sides below 1 become 1.
/// Asking for memory-only storage accepts either kind. Pixels, origin, plot mode, pattern origin and Premultiplied are
/// as the last borrower left them.
TDIB* GetTempDIB(int width, int height, bool memoryOnly);
/// Takes a bitmap back; nothing for null.
void ReleaseTempDIB(TDIB* dib);

struct TTempDIBReleaser {
    void operator()(TDIB* dib) const { ReleaseTempDIB(dib); }
};
/// A loan that ends with its scope: `const TTempDIB buffer(GetTempDIB(width, height, false));`
using TTempDIB = std::unique_ptr<TDIB, TTempDIBReleaser>;

/// Frees the pool's bitmaps. One that is on loan is freed when it comes back.
void ClearTempDIBs();

/// Nothing when the pool exists.
void CreateTempDIBPool();
void FreeTempDIBPool();

} // namespace rb
