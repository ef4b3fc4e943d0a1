/*
 * Checks the order in which a signal calls its listeners and what happens when they change it
 * during a run. The fixture binds three letters, each of which appends itself to a shared string,
 * so that string records the calls. A letter can also carry one planned action, which lets a test
 * bind, unbind, stop, rerun or destroy things from inside a call. Changes made in a run wait until
 * it is over, and the next run shows their effect.
 */
#include "base/signals/Signal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace Base {
namespace {

/// Writes its letter when called, and then does once what the test has planned for it.
struct Letter : Object
{
    Letter(char letter, std::string& calls) : letter(letter), calls(calls) {}

    void OnRun(int)
    {
        calls += letter;
        // The action is taken out before it is called, so an inner run that reaches this letter
        // again does not repeat it. As a local it also outlives the letter, which the action may
        // destroy.
        if (const auto action = std::exchange(next, nullptr)) {
            action();
        }
    }

    // Builds a new listener each time. Unbinding works because equal receivers and methods compare
    // as equal, not because the same object is passed.
    Signal<int>::Listener Listener() { return {this, &Letter::OnRun}; }

    char letter;
    std::string& calls;
    std::function<void()> next;
};

class SignalTest : public testing::Test
{
protected:
    SignalTest()
    {
        for (Letter* letter : {&a, &b, &c}) {
            signal.Bind(letter->Listener());
        }
    }

    std::string Run()
    {
        calls.clear();
        signal.Execute(0);
        return calls;
    }

    // Declared before the letters, which hold references to it. The signal comes last and is
    // therefore destroyed first, while its receivers still exist.
    std::string calls;
    Letter a{'a', calls};
    Letter b{'b', calls};
    Letter c{'c', calls};
    Letter d{'d', calls};
    Signal<int> signal;
};

TEST_F(SignalTest, CallsEachListenerOnceInBindOrder)
{
    signal.Bind(b.Listener());
    // No run is under way, so this stop has no effect on the next one.
    signal.StopExecution();
    EXPECT_EQ(Run(), "abc");

    signal.Unbind(b.Listener());
    signal.Unbind(d.Listener());
    EXPECT_FALSE(signal.HasCallback(b.Listener()));
    EXPECT_EQ(Run(), "ac");
}

TEST_F(SignalTest, BindsDuringARunWaitAndSkipTheDuplicateTest)
{
    a.next = [&] {
        signal.Bind(d.Listener());
        // Waiting binds are not checked for duplicates, so b ends up in the list twice. The single
        // unbind further down removes the first of the two: a, b, c, d, b becomes a, c, d, b.
        signal.Bind(b.Listener());
        EXPECT_FALSE(signal.HasCallback(d.Listener()));
    };
    EXPECT_EQ(Run(), "abc");
    EXPECT_EQ(Run(), "abcdb");
    signal.Unbind(b.Listener());
    EXPECT_EQ(Run(), "acdb");
}

TEST_F(SignalTest, UnbindsDuringARunWaitAndComeBeforeTheBinds)
{
    a.next = [&] {
        signal.Unbind(c.Listener());
        signal.Bind(d.Listener());
        // Waiting unbinds are applied before waiting binds, whatever order they came in. This one
        // finds no d to remove, so d is still bound afterwards, and b moves behind it.
        signal.Unbind(d.Listener());
        signal.Unbind(b.Listener());
        signal.Bind(b.Listener());
    };
    EXPECT_EQ(Run(), "abc");
    EXPECT_EQ(Run(), "adb");
}

TEST_F(SignalTest, StopEndsOnlyTheCurrentRun)
{
    b.next = [&] { signal.StopExecution(); };
    EXPECT_EQ(Run(), "ab");

    b.next = [&] {
        signal.StopExecution();
        // A run started after the stop calls nobody, as the stop still holds until the outer run
        // has ended.
        signal.Execute(1);
    };
    EXPECT_EQ(Run(), "ab");
    EXPECT_EQ(Run(), "abc");
}

TEST_F(SignalTest, AnInnerRunEndsTheOuterOne)
{
    // The outer run calls a and b, the inner one a, b and c, and the outer one then ends without
    // reaching c.
    b.next = [&] { signal.Execute(1); };
    EXPECT_EQ(Run(), "ababc");
}

TEST_F(SignalTest, DisposeDuringARunKeepsTheBindsThatWait)
{
    a.next = [&] { signal.Bind(d.Listener()); };
    // The three bound listeners go at once, so c is not called, but the waiting d is bound when
    // the run ends.
    b.next = [&] { signal.Dispose(); };
    EXPECT_EQ(Run(), "ab");
    EXPECT_EQ(Run(), "d");
}

TEST_F(SignalTest, AThrowingListenerLeavesTheSignalIdle)
{
    // The exception must not leave the signal marked as running: the waiting unbind takes effect,
    // the stop is forgotten, and d is bound directly.
    b.next = [&] {
        signal.Unbind(a.Listener());
        signal.StopExecution();
        throw Error("failed");
    };
    EXPECT_THROW(Run(), Error);
    signal.Bind(d.Listener());
    EXPECT_EQ(Run(), "bcd");
}

TEST_F(SignalTest, UnbindAllTakesLambdasToo)
{
    signal.Bind({&b, [&](int) { calls += 'B'; }});
    EXPECT_EQ(Run(), "abcB");
    signal.UnbindAll(&b);
    EXPECT_EQ(Run(), "ac");
}

TEST_F(SignalTest, AListenerMayDestroyItselfAndALaterReceiver)
{
    Ref<Letter> first = New<Letter>('x', calls);
    Ref<Letter> second = New<Letter>('y', calls);
    signal.Bind(first->Listener());
    signal.Bind(second->Listener());
    signal.Bind(d.Listener());
    // The first letter dies while its own method is still on the stack. The second is dead before
    // its turn and is skipped, but d behind it is still called.
    first->next = [&] {
        first.Reset();
        second.Reset();
    };
    EXPECT_EQ(Run(), "abcxd");
    EXPECT_EQ(Run(), "abcd");
}

TEST_F(SignalTest, CountsTheLiveListenersThatAreBoundNow)
{
    Ref<Letter> dying = New<Letter>('x', calls);
    signal.Bind(dying->Listener());
    EXPECT_EQ(signal.ListenerCount(), 4);
    dying.Reset();
    EXPECT_EQ(signal.ListenerCount(), 3);

    int countInRun = 0;
    // One bind and one unbind balance out, so the count is 3 both in the run and after it.
    a.next = [&] {
        signal.Bind(d.Listener());
        signal.Unbind(b.Listener());
        countInRun = signal.ListenerCount();
    };
    Run();
    EXPECT_EQ(countInRun, 3);
    EXPECT_EQ(signal.ListenerCount(), 3);
    EXPECT_EQ(Signal<int>().ListenerCount(), 0);
}

TEST_F(SignalTest, AListenerMayDestroyTheSignal)
{
    auto doomed = std::make_unique<Signal<int>>();
    doomed->Bind(a.Listener());
    doomed->Bind(b.Listener());
    // After this call the signal no longer exists, so the run must end without touching it: b is
    // not called, and the waiting bind is lost with the signal.
    a.next = [&] {
        doomed->Bind(d.Listener());
        doomed.reset();
    };
    doomed->Execute(0);
    EXPECT_EQ(calls, "a");
}

TEST_F(SignalTest, AListenerMayReplaceTheSignal)
{
    signal.Bind(a.Listener());
    signal.Bind(b.Listener());
    a.next = [&] {
        Signal<int> fresh;
        fresh.Bind(c.Listener());
        // The run belongs to the old list and ends here. Execute is called directly below, not
        // through Run, so the calls add up to "ac".
        signal = std::move(fresh);
    };
    signal.Execute(0);
    EXPECT_EQ(calls, "a");
    signal.Execute(0);
    EXPECT_EQ(calls, "ac");
}

TEST_F(SignalTest, EachListenerGetsItsOwnCopyOfTheValues)
{
    Signal<std::string> texts;
    const auto take = [&](std::string text) { calls += std::exchange(text, "spoilt"); };
    texts.Bind({&a, take});
    texts.Bind({&b, take});
    texts.Execute("word");
    EXPECT_EQ(calls, "wordword");
}

TEST_F(SignalTest, FunctionsAndLambdasGetTheReferencesThatTheRunPasses)
{
    Signal<int&, const std::string&> counts;
    // Adds the length 3 of "two" to the caller's own variable. The next listener already sees 4.
    counts.Bind([](int& count, const std::string& step) { count += static_cast<int>(step.size()); });
    counts.Bind({&a, [&](int& count, const std::string& step) { calls += step + std::to_string(count); }});
    int count = 1;
    counts.Execute(count, "two");
    EXPECT_EQ(count, 4);
    EXPECT_EQ(calls, "two4");
}

/// A signal indexes its listeners to find a twin: the index follows the binds, unbinds, dead receivers swept as the
/// list grows, and a dispose.
TEST_F(SignalTest, ABindFindsItsTwinAmongManyWhateverCameAndWentBefore)
{
    // The vector gets its full size at once, so the letters never move and the receivers'
    // addresses stay valid. Of the first 300 letters the 150 at even places die again, which
    // leaves 450.
    std::vector<std::optional<Letter>> many(600);
    for (size_t index = 0; index < many.size(); ++index) {
        many[index].emplace('x', calls);
        signal.Bind(many[index]->Listener());
        if (index % 2 == 0 && index < 300) {
            many[index].reset();
        }
    }
    signal.Bind(a.Listener());
    signal.Unbind(b.Listener());
    signal.Bind(b.Listener());
    signal.Bind(b.Listener());
    const std::string called = Run();
    EXPECT_EQ(std::ranges::count(called, 'a'), 1);
    EXPECT_EQ(std::ranges::count(called, 'b'), 1);
    EXPECT_EQ(std::ranges::count(called, 'x'), 450);
    EXPECT_EQ(called.back(), 'b');

    // If the index kept entries from before the dispose, the first bind of c could be mistaken for
    // a duplicate.
    signal.Dispose();
    signal.Bind(c.Listener());
    signal.Bind(c.Listener());
    EXPECT_EQ(Run(), "c");
}

TEST_F(SignalTest, PrintsItsLoggedLines)
{
    EXPECT_EQ(signal.Print(), "");
    LogSignal::Log("a", signal);
    LogSignal::Log("b", signal);
    EXPECT_EQ(signal.Print(), "a\nb\n");
}

} // namespace
} // namespace Base
