/*
 * Sends images through the system clipboard and back by several routes, and checks that a refused
 * paste leaves the target's pixels alone.
 */
#include "../Pictures.h"
#include "graphics/bitmap/DIBmp.h"
#include "runtime/Exceptions.h"
#include "windowing/drawing/Bitmap.h"
#include "windowing/drawing/Clipboard.h"
#include "windowing/drawing/Picture.h"

namespace rb {
namespace {

TEST(DIBClipboard, ABitmapComesBackDirectlyThroughAPictureAndAsWindowsConvertsIt) {
    const TValues colors = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
    Clipboard().Assign(MakeDIB(2, 2, 24, colors).get());

    TPicture picture;
    picture.Assign(&Clipboard());
    // The picture must hold this class, not a Windows bitmap, or the direct route was not taken.
    EXPECT_TRUE(dynamic_cast<TDIBmp*>(picture.Graphic()));
    TBitmap converted;
    converted.Assign(&Clipboard());
    // The same four colours must survive each route, the conversion to TBitmap included.
    for (const TPersistent* source : std::initializer_list<TPersistent*>{&Clipboard(), &picture, &converted}) {
        TDIB pasted;
        pasted.Assign(source);
        EXPECT_EQ(ColorsOf(pasted), colors);
    }
}

TEST(DIBClipboard, TextIsRefusedAndTheImageStays) {
    Clipboard().SetAsText(L"no image");
    const auto dib = MakeDIB(1, 1, 24, {7});
    EXPECT_THROW(dib->Assign(&Clipboard()), EInvalidGraphic);
    EXPECT_EQ(ValuesOf(*dib), TValues{7});
}

} // namespace
} // namespace rb
