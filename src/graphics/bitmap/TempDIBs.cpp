#include "graphics/bitmap/TempDIBs.h"

#include "graphics/bitmap/DIB.h"
#include "runtime/Numbers.h"

#include <vector>

namespace rb {

/// An entry is marked as free by a clip that starts at MaxInt, so one that is used after its return draws nothing.
class TTempDIBPool {
public:
    TDIB* Lend(int width, int height, bool memoryOnly) {
        for (const auto& dib : FEntries) {
            if (IsFree(*dib) && (memoryOnly || !dib->Image().MemoryOnly())) {
                if (dib->Empty() || dib->Width() < width || dib->Height() < height)
                    Reallocate(*dib, width, height);
                dib->SetClipRect({0, 0, width, height});
                return dib.get();
            }
        }
        return FEntries.emplace_back(TDIB::CreateSize(width, height, 32, memoryOnly)).get();
    }

    void TakeBack(TDIB& dib) {
        if (dib.Image().MemoryOnly())
            FreePixels(dib);
        dib.FClipRect.Left = MaxInt;
        FreeRetired();
    }

    void Clear() {
        std::ranges::move(FEntries, std::back_inserter(FRetired));
        FEntries.clear();
        FreeRetired();
    }

private:
    static bool IsFree(const TDIB& dib) { return dib.GetClipRect().Left == MaxInt; }

    static void FreePixels(TDIB& dib) {
        // A bitmap that was assigned this one keeps its picture.
        if (dib.FImage.use_count() > 1)
            dib.SetImage(TDIBSharedImage::NewImage(TDIBFormat{1, 1, 32}, dib.Image().MemoryOnly()));
        dib.FImage->FreePixels();
        dib.LocateOrigin();
    }

    static void Reallocate(TDIB& dib, int width, int height) {
        FreePixels(dib);
        dib.FImage->AllocPixels(width, height);
        dib.RefreshFromImage();
    }

    void FreeRetired() {
        std::erase_if(FRetired, [](const auto& dib) { return IsFree(*dib); });
    }

    std::vector<std::unique_ptr<TDIB>> FEntries;
    std::vector<std::unique_ptr<TDIB>> FRetired; ///< Cleared from the pool, but still on loan.
};

namespace {

std::unique_ptr<TTempDIBPool> Pool;

} // namespace

TDIB* GetTempDIB(int width, int height, bool memoryOnly) {
    CreateTempDIBPool();
    return Pool->Lend(std::max(width, 1), std::max(height, 1), memoryOnly);
}

void ReleaseTempDIB(TDIB* dib) {
    if (dib && Pool)
        Pool->TakeBack(*dib);
}

void ClearTempDIBs() {
    if (Pool)
        Pool->Clear();
}

void CreateTempDIBPool() {
    if (!Pool)
        Pool = std::make_unique<TTempDIBPool>();
}

void FreeTempDIBPool() {
    Pool.reset();
}

} // namespace rb
