#include "foundation/AbcStringlist.h"
#include "foundation/ItemRing.h"
#include "foundation/QuickLists.h"
#include "runtime/Exceptions.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace rb {
namespace {

const char Letters[] = "ABCD";

template <typename List>
std::string Spelled(const List& list) {
    std::string text;
    for (const auto& letter : list)
        text += *letter;
    return text;
}

template <typename List>
void AddLetters(List& list, int count) {
    for (int i = 0; i < count; ++i)
        list.Add(&Letters[i]);
}

TEST(QuickList, GrowsByItsFixedRule) {
    TQuickList<const char> list(true);
    std::set<int> capacities;
    while (list.Count() < 126) {
        list.Add(Letters);
        capacities.insert(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::set{16, 32, 48, 64, 80, 100, 125, 156}));
    list.SetCount(157);
    EXPECT_EQ(list.Capacity(), 157);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.IndexOf(Letters), -1);
}

TEST(QuickList, DeletionKeepsTheOrderOnlyWhenAsked) {
    for (const bool ordered : {true, false}) {
        TQuickList<const char> list(ordered);
        AddLetters(list, 4);
        list.Delete(3);
        list.Delete(0);
        EXPECT_EQ(Spelled(list), ordered ? "BC" : "CB");
        EXPECT_EQ(list.IndexOf(&Letters[0]), -1);
        EXPECT_EQ(list.IndexOf(&Letters[2]), ordered ? 1 : 0);
    }
}

TEST(QuickGrowList, ParksDeletedObjectsForReuse) {
    TQuickGrowList<const char> list(true);
    AddLetters(list, 3);
    list.Delete(0);
    EXPECT_EQ(Spelled(list.Used()), "BC");
    EXPECT_EQ(Spelled(list), "BCA");

    list.Add(&Letters[3]);
    EXPECT_EQ(list.Reuse(), &Letters[0]);
    EXPECT_EQ(list.Reuse(), nullptr);
    EXPECT_EQ(Spelled(list.Used()), "BCDA");
    list.Clear();
    EXPECT_EQ(list.UsedCount(), 0);
}

TEST(BufList, RecyclesBuffersWithTheirContents) {
    for (const bool ordered : {true, false}) {
        TBufList<char> list(ordered);
        for (const char letter : {'A', 'B', 'C'})
            *list.Add() = letter;

        const TAllocationWatch allocations;
        list.Delete(0);
        EXPECT_EQ(*list.Insert(1), 'A');
        list.SetCount(0);
        list.SetCount(3);
        EXPECT_EQ(allocations.Count(), 0U);
        EXPECT_EQ(Spelled(list), ordered ? "BAC" : "CAB");

        list.SetCount(20);
        EXPECT_NE(list[19], nullptr);
    }
}

struct TNumberItem : TLFFIFOItem {
    int Number = 0;
};

bool Produce(TLFFIFO<TNumberItem>& ring, int number) {
    TNumberItem* const item = ring.NextWriteItem();
    if (item) {
        item->Number = number;
        ring.Publish(item);
    }
    return item != nullptr;
}

TEST(ItemRing, GrowsOnlyWhenFullAndUpToItsLimit) {
    TLFFIFO<TNumberItem> ring(64);
    ring.MaxCount = 64;
    for (int number = 0; number < 64; ++number) {
        EXPECT_EQ(ring.Count(), 63);
        EXPECT_TRUE(Produce(ring, number));
    }
    EXPECT_FALSE(Produce(ring, 64));
    for (int number = 0; number < 64; ++number)
        EXPECT_EQ(ring.NextReadItem()->Number, number);
    EXPECT_EQ(ring.NextReadItem(), nullptr);
    EXPECT_TRUE(Produce(ring, 64));
}

TEST(ItemRing, CanBeClearedTwiceAndBuiltAgain) {
    TLFFIFO<TNumberItem> ring(4);
    Produce(ring, 1);
    ring.Clear();
    ring.Clear();
    EXPECT_FALSE(Produce(ring, 2));
    ring.Build(0);
    EXPECT_EQ(ring.NextReadItem(), nullptr);
    ASSERT_TRUE(Produce(ring, 3));
    EXPECT_EQ(ring.NextReadItem()->Number, 3);
}

TEST(ItemRing, LosesAndReordersNothingBetweenTwoThreads) {
    constexpr int Total = 500'000;
    TLFFIFO<TNumberItem> ring(2);
    std::atomic<bool> finished = false;
    const std::jthread producer([&] {
        for (int number = 0; number < Total; ++number)
            Produce(ring, number);
        finished = true;
    });

    int expected = 0;
    for (bool lastRound = false; !lastRound;) {
        lastRound = finished;
        while (const TNumberItem* const item = ring.NextReadItem())
            ASSERT_EQ(item->Number, expected++);
    }
    EXPECT_EQ(expected, Total);
}

TEST(AbcStringlist, KeepsOrdinalOrderUnderEachCaseRule) {
    const struct {
        bool CaseInsensitive, StoreUpperCase;
        const wchar_t* Text;
    } cases[] = {
        {false, false, L"B\r\nC\r\na\r\nb\r\n"},
        {true, false, L"a\r\nb\r\nC\r\n"},
        {true, true, L"A\r\nB\r\nC\r\n"},
    };
    for (const auto& test : cases) {
        TAbcStringlist list(test.CaseInsensitive, test.StoreUpperCase);
        int object = 0;
        for (const wchar_t* text : {L"b", L"C", L"a", L"B", L""})
            list.AddObjectSorted(text, ++object);
        EXPECT_EQ(list.Text(), test.Text);
        EXPECT_EQ(list.Object(list.FindSorted(L"b")), 1);
        EXPECT_EQ(list.FindSorted(L"c"), test.CaseInsensitive ? 2 : -1);
        EXPECT_EQ(list.FindSorted(L"bb"), -1);
    }
}

TEST(AbcStringlist, FollowsTheDuplicatePolicy) {
    TAbcStringlist list(true, false);
    EXPECT_EQ(list.AddSorted(L"abc"), 0);
    EXPECT_EQ(list.AddSorted(L"ABC"), -1);
    list.Duplicates = dupError;
    EXPECT_THROW(list.AddSorted(L"ABC"), EStringListError);
    list.Duplicates = dupAccept;
    EXPECT_EQ(list.AddSorted(L"Abc"), 0);
    list.SetStoreUpperCase(true);
    EXPECT_EQ(list.Text(), L"ABC\r\nABC\r\n");
}

} // namespace
} // namespace rb
