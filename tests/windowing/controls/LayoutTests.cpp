/*
 * Checks how a parent places, scales and styles its children, using a pane that has no parent of
 * its own. The fixture gives that pane fixed bounds; each test then adds children, changes the
 * parent and compares the outcome with values worked out by hand. Child rectangles are in the
 * parent's client coordinates, so the parent's own offset of 5, 7 does not appear in them. Only
 * the auto-size test asks for a window handle outright; elsewhere layout works from stored bounds.
 */
#include "Probes.h"
#include "runtime/WinGeometry.h"
#include "windowing/drawing/Font.h"

namespace rb {
namespace {

class Layout : public testing::Test {
protected:
    Layout() { Parent->SetBounds(5, 7, 200, 100); }

    TBox* AddAligned(TAlign align, TRect bounds) {
        TBox* box = Add<TBox>(*Parent, L"", bounds);
        // Set last, when the box already has its parent and bounds, so this call is what moves it.
        // The bounds given before supply its thickness and, among boxes on one side, its place in
        // the order.
        box->SetAlign(align);
        return box;
    }

    TComponentPtr<TPane> Parent = MakeComponent<TPane>();
};

TEST_F(Layout, SidesShareThePaddedAreaAndTheClientTakesTheRest) {
    Parent->SetPadding({1, 2, 3, 4});
    // Padding leaves {1, 2, 197, 96} of the 200 x 100 parent. Top and bottom boxes are cut from it
    // first, then left and right, and the client gets the rest, though it was added first. Of the
    // two top boxes, the one with the smaller Top goes first.
    TBox* client = AddAligned(alClient, {});
    TBox* second = AddAligned(alTop, {0, 50, 0, 55});
    TBox* top = AddAligned(alTop, {0, 0, 0, 10});
    TBox* bottom = AddAligned(alBottom, {0, 0, 0, 20});
    TBox* left = AddAligned(alLeft, {0, 0, 30, 0});
    TBox* right = AddAligned(alRight, {0, 0, 40, 0});
    left->SetMargins({2, 3, 4, 5});

    EXPECT_EQ(top->BoundsRect(), (TRect{1, 2, 197, 12}));
    EXPECT_EQ(second->BoundsRect(), (TRect{1, 12, 197, 17}));
    EXPECT_EQ(bottom->BoundsRect(), (TRect{1, 76, 197, 96}));
    // Between 17 and 76, the margins inset the box to 1 + 2, 17 + 3 and 76 - 5. With its right
    // margin it uses up 33 + 4, so the client starts at 37.
    EXPECT_EQ(left->BoundsRect(), (TRect{3, 20, 33, 71}));
    EXPECT_EQ(right->BoundsRect(), (TRect{157, 17, 197, 76}));
    EXPECT_EQ(client->BoundsRect(), (TRect{37, 17, 157, 76}));

    left->Hide();
    Parent->SetWidth(100);
    // A hidden box gives up its strip: the client runs from the padding at 1 to 100 - 3 - 40 = 57.
    EXPECT_EQ(client->BoundsRect(), (TRect{1, 17, 57, 76}));
    EXPECT_FALSE(Parent->HandleAllocated());
}

TEST_F(Layout, AlignmentWaitsWhileDisabledOrLoading) {
    Parent->DisableAlign();
    TBox* box = AddAligned(alClient, {});
    EXPECT_EQ(box->Width(), 0);
    Parent->EnableAlign();
    EXPECT_EQ(box->Width(), 200);

    Parent->OnResize = Noting("resized");
    Journal.Take();
    Parent->BeginLoading();
    Parent->SetWidth(50);
    EXPECT_EQ(box->Width(), 200);
    Parent->EndLoading();
    EXPECT_EQ(box->Width(), 50);
    // The resize made during loading is laid out by EndLoading but never reported through
    // OnResize.
    EXPECT_EQ(Journal.Take(), "");
}

TEST_F(Layout, CustomAlignmentIsOrderedAndPlacedByTheParentsEvents) {
    auto byTag = [](TWinControl*, TControl* a, TControl* b) { return a->Tag < b->Tag; };
    // Each placed box uses up part of the free area, so the next one starts at its right edge.
    auto inARow = [](TWinControl*, TControl*, TRect& bounds, TRect& free) {
        bounds = TRect::FromBounds(free.Left, 0, bounds.Width(), 5);
        free.Left = bounds.Right;
    };
    Attach(Parent->OnAlignInsertBefore, byTag);
    Attach(Parent->OnAlignPosition, inARow);
    TBox* later = AddAligned(alCustom, {0, 0, 10, 5});
    // Changing the tag moves nothing by itself; adding the next box aligns both again. That one,
    // with tag 0 and width 20, then goes first and pushes this one to 20.
    later->Tag = 2;
    TBox* earlier = AddAligned(alCustom, {50, 0, 70, 5});
    EXPECT_EQ(earlier->Left(), 0);
    EXPECT_EQ(later->Left(), 20);
}

// The box starts 140 from the right and 70 from the bottom, so at 400 x 150 its far corner belongs
// at 260, 80. At a width of 3, keeping both sides would need 3 - 40 - 140 = -177, so distances
// measured again from the shrunken box would be wrong. With neither side anchored, the centre
// keeps its proportion: 50 of 200 becomes 100 of 400.
TEST_F(Layout, AnchorsKeepTheirDistancesAlsoAfterTheParentWasTiny) {
    const std::pair<TAnchors, TRect> cases[] = {
        {{akLeft, akTop}, {40, 20, 60, 30}},
        {{akRight, akBottom}, {240, 70, 260, 80}},
        {{akLeft, akTop, akRight, akBottom}, {40, 20, 260, 80}},
        {{akTop}, {90, 20, 110, 30}},
    };
    for (const auto& [anchors, expected] : cases) {
        Parent->SetBounds(0, 0, 200, 100);
        TBox* box = Add<TBox>(*Parent, L"", {40, 20, 60, 30});
        box->SetAnchors(anchors);
        Parent->SetBounds(0, 0, 3, 3);
        Parent->SetBounds(0, 0, 400, 150);
        EXPECT_EQ(box->BoundsRect(), expected);
    }
}

TEST_F(Layout, AutoSizeFollowsTheVisibleChildren) {
    Parent->SetPadding({0, 0, 2, 3});
    TBox* box = Add<TBox>(*Parent, L"", {10, 10, 50, 30});
    Add<TBox>(*Parent, L"", {0, 0, 500, 500})->Hide();
    Parent->SetAutoSize(true);
    // The far edges plus padding count: 50 + 2 and 30 + 3. The hidden 500 x 500 box does not.
    EXPECT_EQ(Parent->BoundsRect().Size(), (TSize{52, 33}));

    Parent->HandleNeeded();
    box->SetHeight(60);
    // Auto-size overrules an explicit width, also once a window exists.
    Parent->SetWidth(999);
    EXPECT_EQ(Parent->BoundsRect().Size(), (TSize{52, 73}));
}

TEST_F(Layout, ScaleByScalesTheTreeOnceAndLeavesItsRootInPlace) {
    auto* inner = Add<TPane>(*Parent, L"", {10, 10, 110, 60});
    TBox* anchored = Add<TBox>(*inner, L"", {70, 10, 90, 20});
    anchored->SetAnchors({akTop, akRight});
    anchored->SetMargins({1, 2, 3, 4});
    TBox* ownFont = Add<TBox>(*inner, L"", {});
    ownFont->Font().SetHeight(20);
    Parent->Font().SetHeight(10);

    Parent->ScaleBy(192, 96);

    EXPECT_EQ(Parent->BoundsRect(), TRect::FromBounds(5, 7, 400, 200));
    EXPECT_EQ(inner->BoundsRect(), (TRect{20, 20, 220, 120}));
    // The gap of 10 to the right edge doubles with everything else. Were the anchor also to react
    // to the wider parent, the box would move twice.
    EXPECT_EQ(anchored->BoundsRect(), (TRect{140, 20, 180, 40}));
    EXPECT_EQ(anchored->Margins(), (TMargins{2, 4, 6, 8}));
    // An inherited font goes from 10 to 20 with its parent; scaling it again in the child would
    // give 40.
    EXPECT_EQ(anchored->Font().Height(), 20);
    EXPECT_EQ(ownFont->Font().Height(), 40);
}

TEST_F(Layout, ChildrenFollowTheParentsLookUntilTheyHaveTheirOwn) {
    Parent->SetColor(0x111111);
    auto* inner = Add<TPane>(*Parent, L"", {});
    TBox* follower = Add<TBox>(*inner, L"", {});
    TBox* own = Add<TBox>(*inner, L"", {});
    EXPECT_EQ(follower->Color(), 0x111111u);
    // Setting a colour ends the inheritance even when the value equals the inherited one.
    own->SetColor(0x111111);
    own->Font().SetName(L"Own");

    Parent->SetColor(0x222222);
    Parent->Font().SetName(L"Shared");
    Parent->SetShowHint(true);
    EXPECT_EQ(follower->Color(), 0x222222u);
    EXPECT_EQ(follower->Font().Name(), L"Shared");
    EXPECT_TRUE(follower->ParentFont() && follower->ShowHint());
    EXPECT_EQ(own->Color(), 0x111111u);
    EXPECT_EQ(own->Font().Name(), L"Own");

    own->SetParentFont(true);
    EXPECT_EQ(own->Font().Name(), L"Shared");
    // The new colour travels in the message itself, so followers take it without a SetColor on the
    // parent.
    TMessage shade{CM_PARENTCOLORCHANGED, 1, 0x333333};
    Parent->Broadcast(shade);
    EXPECT_EQ(follower->Color(), 0x333333u);
    EXPECT_EQ(inner->GetBackColor(), 0x333333u);
}

TEST_F(Layout, OnlyAnOpaqueControlAtFullAlphaHidesWhatIsBeneath) {
    TBox* box = Add<TBox>(*Parent, L"", {10, 10, 40, 30});
    const TRect whole{0, 0, 30, 20};
    EXPECT_EQ(box->GetRect_Opacity(), TRect{});
    box->ControlStyle.Include(csOpaque);
    EXPECT_EQ(box->GetRect_Opacity(), whole);
    // An alpha of 255 still counts as translucent here; the full value lies above it.
    for (const auto& [alpha, expected] : {std::pair{255, TRect{}}, {300, whole}}) {
        box->FPaintAlpha = alpha;
        EXPECT_EQ(box->GetRect_Opacity(), expected);
    }
    TRect clip;
    GetRgnBox(box->GetRgn_BaseClip().get(), AsWin(clip));
    EXPECT_EQ(clip, whole);
}

} // namespace
} // namespace rb
