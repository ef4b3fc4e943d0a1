#include "base/containers/OrderedMap.h"

#include "base/Error.h"
#include "base/containers/Lists.h"
#include "base/containers/OrderedSet.h"

#include <gtest/gtest.h>
#include <random>

namespace Base {

TEST(OrderedMapTest, MissingAndDuplicateKeysThrowAndChangeNothing)
{
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}};

    EXPECT_THROW(map.At("c"), KeyNotFoundError);
    EXPECT_THROW(map.Add("a", 3), ArgumentError);
    EXPECT_FALSE(map.TryAdd("a", 3));
    map.Set("b", 5);
    map.GetOrAdd("d") += 7;

    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_EQ(map.Values(), (std::vector{5, 2, 7}));
}

TEST(OrderedMapTest, MapAndSetAgreeWithAPlainListUnderRandomEdits)
{
    using Key = std::pair<int, std::string>;
    std::mt19937 random(7);
    std::vector<Key> expected;
    OrderedMap<Key, int> map;
    OrderedSet<Key> set;

    for (int edit = 0; edit < 3000; ++edit) {
        const Key key(static_cast<int>(random() % 60) * 1024, random() % 2 ? "x" : "y");
        if (random() % 2) {
            const bool added = AddUnique(expected, key);
            ASSERT_EQ(map.TryAdd(key, edit), added);
            ASSERT_EQ(set.Add(key), added);
        } else {
            const bool removed = RemoveFirst(expected, key);
            ASSERT_EQ(map.Remove(key), removed);
            ASSERT_EQ(set.Remove(key), removed);
        }
    }
    EXPECT_EQ(map.Keys(), expected);
    EXPECT_EQ(set.Values(), expected);
}

TEST(ListsTest, IndicesAreChecked)
{
    std::vector list{1, 2};

    EXPECT_THROW(At(list, -1), IndexError);
    EXPECT_THROW(RemoveAt(list, 2), IndexError);
    EXPECT_THROW(InsertAt(list, 3, 0), IndexError);
    InsertAt(list, 2, 3);
    EXPECT_EQ(Last(list), 3);
}

} // namespace Base
