/*
 * Checks the life of components: who hears of an end, who frees whom, and when loading is over.
 * TPart writes each stage of its life to Journal, and the tests compare the resulting text, so
 * they fix the order and not just the outcome. An end has two stages, "ending" while the object is
 * still whole and "~" when its destructor runs, and a component in use can stay between the two.
 */
#include "Probes.h"
#include "windowing/DataModule.h"

namespace rb {
namespace {

class TPart : public TComponent {
public:
    TPart(TComponent* owner, std::string name) : TComponent(owner), Name(std::move(name)) {}
    ~TPart() override { Journal.Add("~" + Name); }

    const std::string Name;

protected:
    void BeforeDestruction() override {
        Journal.Add("ending " + Name);
        TComponent::BeforeDestruction();
    }
    void Loaded() override {
        TComponent::Loaded();
        Journal.Add("loaded " + Name);
    }
    void Notification(TComponent* component, TOperation operation) override {
        // The cast works only while the ending component is still a whole TPart. An owner that is
        // itself ending stays silent, which is why no "owner lost part" turns up in the tests.
        if (const auto* part = dynamic_cast<TPart*>(component); part && operation == opRemove && !IsDestroying())
            Journal.Add(Name + " lost " + part->Name);
    }
};

TEST(Component, IsWholeWhileItsWatchersAndPartsHearOfItsEnd) {
    const auto watcher = MakeComponent<TPart>("watcher");
    auto owner = MakeComponent<TPart>("owner");
    const TComponentRef<TPart> part = CreateComponent<TPart>(owner.get(), "part");
    part->FreeNotification(watcher.get());
    owner->FreeNotification(watcher.get());
    // Takes back the request from the other side than it was made; the watcher then notes the
    // part's end but not the owner's.
    watcher->RemoveFreeNotification(owner.get());
    Journal.Take();

    owner.reset();

    EXPECT_EQ(Journal.Take(), "ending owner; ending part; watcher lost part; ~part; ~owner");
    EXPECT_EQ(part.get(), nullptr);
}

TEST(Component, FreedWhileInUseKeepsItsAndItsOwnersMemoryUntilThen) {
    auto owner = MakeComponent<TPart>("owner");
    auto* part = CreateComponent<TPart>(owner.get(), "part");
    Journal.Take();
    {
        // Holds the part alone, yet its owner's destructor has to wait as well: both are told of
        // their end at once, and both destructors run when this goes out of scope.
        const TKeepAlive alive(*part);
        owner->Free();
        EXPECT_EQ(Journal.Take(), "ending owner; ending part");
        EXPECT_TRUE(part->IsDestroying());
        EXPECT_FALSE(owner);
    }
    EXPECT_EQ(Journal.Take(), "~part; ~owner");
}

TEST(Component, ChangesOwner) {
    auto first = MakeComponent<TPart>("first");
    auto second = MakeComponent<TPart>("second");
    const TComponentRef<TPart> part = CreateComponent<TPart>(first.get(), "part");
    // Moves the part, so the first owner's end must leave it alone and the second's must free it.
    second->InsertComponent(*part);
    first.reset();
    ASSERT_NE(part.get(), nullptr);
    second.reset();
    EXPECT_EQ(part.get(), nullptr);
}

class TTestModule : public TDataModule {
public:
    TTestModule(TComponent* owner, bool fails) : TDataModule(owner), FFails(fails) {}

private:
    void Build() override {
        // Handlers set here are still in time, since OnCreate is called after Build and after the
        // parts have loaded.
        OnCreate = Noting("created");
        OnDestroy = Noting("destroyed");
        auto* part = CreateComponent<TPart>(this, "part");
        EXPECT_TRUE(part->ComponentState().HasAll({csLoading, csReading}));
        EXPECT_FALSE(CreateComponent<TComponent>(part)->IsLoading()) << "a part's own parts are not being loaded";
        if (FFails)
            throw Exception(L"no artwork");
    }

    bool FFails;
};

TEST(DataModule, LoadsItsComponentsBeforeItIsCreated) {
    Journal.Take();
    auto module = MakeComponent<TTestModule>(false);
    EXPECT_EQ(Journal.Take(), "loaded part; created");
    EXPECT_FALSE(module->IsLoading());
    module.reset();
    // OnDestroy comes before the parts end, so a handler can still use them.
    EXPECT_EQ(Journal.Take(), "destroyed; ending part; ~part");
}

TEST(Component, FailedCreationLeavesNothingBehind) {
    struct TBroken : TCustomControl {
        TBroken(TComponent* owner, TWinControl& parent) : TCustomControl(owner) {
            SetParent(&parent);
            Add<TBox>(*this, L"child", {});
            CreateComponent<TPart>(this, "part");
            // A throwing constructor means that ~TBroken never runs; the base classes have to free
            // the child and the part.
            throw Exception(L"broken");
        }
    };
    const auto owner = MakeComponent<TCustomControl>();
    Journal.Take();

    EXPECT_THROW(CreateComponent<TTestModule>(owner.get(), true), Exception);
    // Neither "created" nor "destroyed" is noted, although both handlers were set before Build
    // threw.
    EXPECT_EQ(Journal.Take(), "ending part; ~part");
    EXPECT_THROW(CreateComponent<TBroken>(owner.get(), *owner), Exception);
    EXPECT_EQ(Journal.Take(), "ending part; ~part");
    EXPECT_TRUE(owner->Components().empty());
    EXPECT_EQ(owner->ControlCount(), 0);
}

TEST(Control, ParentFreesChildrenThatItDoesNotOwnAndRefusesCycles) {
    auto parent = MakeComponent<TCustomControl>();
    const auto child = MakeComponent<TCustomControl>();
    child->SetParent(parent.get());
    EXPECT_THROW(parent->SetParent(child.get()), EInvalidOperation);
    parent.reset();
    // The test's own pointer became null when the parent freed the child, so the child isn't freed
    // twice.
    EXPECT_FALSE(child);
}

} // namespace
} // namespace rb
