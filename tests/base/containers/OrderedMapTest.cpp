/*
 * Compares the ordered containers and the list helpers with plain vectors and standard algorithms
 * that do the same work. The map has two ways of finding a key, a scan while it is small and an
 * index once it has grown, so the tests cross that size by braced lists, by random edits and by
 * reserving. In each case the keys must stay in the order in which they were added.
 */
#include "base/containers/OrderedMap.h"

#include "base/Error.h"
#include "base/containers/Lists.h"
#include "base/containers/OrderedSet.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace Base {

TEST(OrderedMapTest, MissingAndDuplicateKeysThrowAndChangeNothing)
{
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};

    EXPECT_THROW(map.At("c"), KeyNotFoundError);
    EXPECT_THROW(map.Add("a", 3), ArgumentError);
    EXPECT_FALSE(map.TryAdd("a", 3));
    // Setting a key that exists keeps its place, so "b" stays first with its new value.
    map.Set("b", 5);
    // A key that is missing starts from a zero value and goes to the end, which makes this 7.
    map.GetOrAdd("d") += 7;

    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_EQ(map.Values(), (std::vector{5, 2, 7}));
}

TEST(OrderedMapTest, ABracedListMovesItsEntriesInAndALongOneIsIndexed)
{
    // Values that cannot be copied show that none is, and more than a plain scan serves make the map indexed at once.
    const auto box = [](int value) { return std::make_unique<int>(value); };
    const OrderedMap<std::string, std::unique_ptr<int>> map{{"a", box(0)}, {"b", box(1)}, {"c", box(2)}, {"d", box(3)},
                                                            {"e", box(4)}, {"f", box(5)}, {"g", box(6)}, {"h", box(7)},
                                                            {"i", box(8)}, {"j", box(9)}};

    const std::string keys = "abcdefghij";
    ASSERT_EQ(map.Size(), static_cast<int>(keys.size()));
    for (int position = 0; position < map.Size(); ++position) {
        const std::string key(1, keys[static_cast<size_t>(position)]);
        EXPECT_EQ(map.IndexOf(key), position);
        EXPECT_EQ(*map.At(key), position);
    }
    // A repeated key in a braced list is an error, rather than the last value replacing the first.
    EXPECT_THROW((OrderedMap<std::string, int>{{"a", 1}, {"b", 2}, {"a", 3}}), ArgumentError);
}

TEST(OrderedMapTest, MapAndSetAgreeWithAPlainListUnderRandomEdits)
{
    using Key = std::pair<int, std::string>;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    std::vector<Key> expected;
    OrderedMap<Key, int> map;
    OrderedSet<Key> set;

    for (int edit = 0; edit < 3000; ++edit) {
        // There are 120 possible keys for 3000 edits, so adding a present key and removing an
        // absent one both happen often. The numbers are multiples of 1024 and share their low ten
        // bits, which a hash that leaves integers as they are passes straight on to the index.
        const Key key(static_cast<int>(random() % 60) * 1024, random() % 2 ? "x" : "y");
        if (random() % 2) {
            // The vector is the reference: it tells whether the key was new, and a key that was
            // removed and added again goes to its end, as it must in the map and the set.
            const bool added = AddUnique(expected, key);
            // Every way of adding looks the key up first, and must find it once it is there.
            switch (edit % 3) {
            case 0:
                ASSERT_EQ(map.TryAdd(key, edit), added);
                break;
            case 1:
                map.Set(key, edit);
                break;
            default:
                map.GetOrAdd(key) = edit;
                break;
            }
            ASSERT_EQ(set.Add(key), added);
        } else {
            const bool removed = RemoveFirst(expected, key);
            ASSERT_EQ(map.Remove(key), removed);
            ASSERT_EQ(set.Remove(key), removed);
        }
    }
    // Removing a key must close the gap without reordering the rest, or the lists differ here.
    EXPECT_EQ(map.Keys(), expected);
    EXPECT_EQ(set.Values(), expected);
    for (const Key& key : expected) {
        ASSERT_TRUE(map.Contains(key)) << key.first << key.second;
    }
}

TEST(OrderedMapTest, ReservingAtAnySizeKeepsEveryKeyFoundInOrder)
{
    struct Case
    {
        int before;
        int reserved;
        int after;
    };
    // Below, at and above the size from which the map is indexed, and reserving less than it holds.
    const std::vector<Case> cases{{0, 3, 5}, {3, 20, 30}, {8, 9, 1}, {12, 40, 50}, {20, 4, 10}, {0, 100, 100}};

    for (const Case& test : cases) {
        OrderedMap<std::string, int> map;
        std::vector<std::string> expected;
        const auto add = [&](int value) {
            expected.push_back("key" + std::to_string(value));
            map.Add(expected.back(), value);
        };
        for (int value = 0; value < test.before; ++value) {
            add(value);
        }
        // Reserving changes the capacity only. In {20, 4, 10} the map already holds 20 entries
        // when 4 are reserved, and all of them must remain.
        map.Reserve(test.reserved);
        for (int value = test.before; value < test.before + test.after; ++value) {
            add(value);
        }
        // Each case adds at least five keys, so "key1" is there and has others behind it. Those
        // move up one place, "key2" from 2 to 1, and an index that kept the old places would no
        // longer find them.
        map.Remove("key1");
        RemoveFirst(expected, std::string("key1"));

        EXPECT_EQ(map.Keys(), expected) << test.before << " then " << test.reserved;
        for (const std::string& key : expected) {
            ASSERT_TRUE(map.Contains(key)) << key << " after " << test.before << " then " << test.reserved;
        }
        EXPECT_FALSE(map.Contains("key1"));
        // The last key is still present, so adding it again must be noticed after the removal too.
        EXPECT_THROW(map.Add(expected.back(), 0), ArgumentError);
    }
}

TEST(ListsTest, IndicesAreChecked)
{
    std::vector list{1, 2};

    EXPECT_THROW(At(list, -1), IndexError);
    EXPECT_THROW(RemoveAt(list, 2), IndexError);
    EXPECT_THROW(InsertAt(list, 3, 0), IndexError);
    // Inserting accepts the position just past the end, here 2, and appends. Reading and removing
    // stop one earlier.
    InsertAt(list, 2, 3);
    EXPECT_EQ(Last(list), 3);
}

namespace {

// `key` is what the sorts look at and `place` is where the entry stood before. Equality compares
// both, so two swapped ties make the lists differ.
struct Entry
{
    int key = 0;
    int place = 0;

    bool operator==(const Entry&) const = default;
};

std::vector<Entry> RandomEntries(int count, std::mt19937& random)
{
    // Both bounds are included, so there are four keys, and a list of five or more is certain to
    // have ties.
    std::uniform_int_distribution<int> keys(0, 3);
    std::vector<Entry> entries;
    for (int place = 0; place < count; ++place) {
        entries.push_back({keys(random), place});
    }
    return entries;
}

TEST(ListsTest, StableSortsKeepTheOrderOfTiesOnShortAndLongLists)
{
    std::mt19937 random(7);
    for (const int count : {0, 1, 2, 5, 16, 17, 40}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Entry> ascending = RandomEntries(count, random);
            std::vector<Entry> descending = ascending;
            std::vector<Entry> expectedAscending = ascending;
            std::vector<Entry> expectedDescending = ascending;
            std::ranges::stable_sort(expectedAscending, std::less(), &Entry::key);
            // Ties keep their first order when sorting downwards too, which reversing an ascending
            // sort would not do. Keys 1, 2, 1 at places 0, 1, 2 must give places 1, 0, 2, not 1,
            // 2, 0.
            std::ranges::stable_sort(expectedDescending, std::greater(), &Entry::key);

            StableSortBy(ascending, &Entry::key);
            StableSortByDescending(descending, &Entry::key);
            EXPECT_EQ(ascending, expectedAscending) << count;
            EXPECT_EQ(descending, expectedDescending) << count;
        }
    }
}

} // namespace

} // namespace Base
