/*
 * Exercises the framework's collections at their edges: duplicates, equal priorities, empty
 * queues, double releases and absent values. The pool and the dictionary of lists reuse memory, so
 * their tests compare addresses as well as contents. The pool is reached through static calls, so
 * what one call releases, a later one may hand out.
 */
#include "framework/collections/DictionaryOfList.h"
#include "framework/collections/Observable.h"
#include "framework/collections/Pool.h"
#include "framework/collections/PriorityQueue.h"
#include "framework/collections/UniqueQueue.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::ElementsAre;

TEST(UniqueQueueTest, RefusesAnElementOnlyWhileItWaits)
{
    UniqueQueue<std::string> queue;
    EXPECT_TRUE(queue.Enqueue("a"));
    EXPECT_TRUE(queue.Enqueue("b"));
    // The first "a" still waits. Once it is dequeued, "a" is taken again, behind "b".
    EXPECT_FALSE(queue.Enqueue("a"));
    EXPECT_EQ(queue.Dequeue(), "a");
    EXPECT_TRUE(queue.Enqueue("a"));
    EXPECT_THAT(queue.ToArray(), ElementsAre("b", "a"));

    queue.Clear();
    EXPECT_FALSE(queue.Contains("a"));
    // An empty queue gives a default element from Dequeue, but throws from Peek.
    EXPECT_EQ(queue.Dequeue(), "");
    EXPECT_THROW(queue.Peek(), InvalidOperationError);
}

TEST(PriorityQueueTest, PutsTheGreatestFirstAndKeepsEqualsInOrder)
{
    using ByTens = decltype([](int a, int b) { return a / 10 < b / 10; });
    // Only the tens count, so 12, 11 and 13 are equals and leave in the order they came.
    PriorityQueue<int, ByTens> queue;
    for (const int item : {12, 11, 30, 13, 5}) {
        queue.Enqueue(item);
    }
    EXPECT_EQ(queue.Dequeue(), 30);
    EXPECT_TRUE(queue.Remove(5));
    EXPECT_THAT(queue.ToArray(), ElementsAre(12, 11, 13));
}

TEST(PoolTest, ReusesWhatWasReleasedAndReportsASecondRelease)
{
    ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    std::vector<int>& list = ListsPool<int>::Get();
    list = {1, 2};
    EXPECT_THAT(ListsPool<int>::ToArrayAndRelease(list), ElementsAre(1, 2));
    // ToArrayAndRelease has already given the list back, so this second release is reported. It
    // must not pool the list twice, or both calls of Get below would return the same one.
    ListsPool<int>::Release(list);
    EXPECT_EQ(console.Take("Pool already contains element "), 1);

    std::vector<int> stranger;
    ListsPool<int>::Release(stranger);
    EXPECT_EQ(&ListsPool<int>::Get(), &list);
    EXPECT_TRUE(list.empty());
    EXPECT_NE(&ListsPool<int>::Get(), &list);
}

TEST(DictionaryOfListTest, ReusesAClearedListAfterAReset)
{
    DictionaryOfList<int, char> lists;
    lists.Add(7, 'a');
    lists.Add(7, 'b');
    // The buffer of key 7's list, which key 8 must take over after the reset instead of
    // allocating.
    const char* storage = lists.At(7).data();

    lists.Reset();
    lists.Add(8, 'c');
    EXPECT_THROW(lists.At(7), KeyNotFoundError);
    EXPECT_THAT(lists.At(8), ElementsAre('c'));
    EXPECT_EQ(lists.At(8).data(), storage);
}

TEST(ObservableTest, NotifiesOfChangesAndWheneverTheValueWasAbsent)
{
    using Text = std::optional<std::string>;
    std::string heard;
    Observable<Text> text;
    text.Listen(Observable<Text>::Listener::Unowned([&](const Text& value) { heard += value.value_or("-"); }));
    // The first, absent value is heard as "-" though nothing changed, and the repeated "a" is not
    // heard. After Clear, "c" reaches no listener.
    for (const Text& value : {Text(), Text("a"), Text("a"), Text("b")}) {
        text.Set(value);
    }
    text.Clear();
    text.Set("c");
    EXPECT_EQ(heard, "-ab");
}

} // namespace
} // namespace Base
