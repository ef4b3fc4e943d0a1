/*
 * Checks how owning references, weak handles, delegates, events and globals treat objects that
 * die, even in the middle of a call. A handle or delegate notices that its object is gone, while a
 * call under way keeps alive what it needs. Listener is the shared receiver, and its total shows
 * which callbacks have run.
 */
#include "base/object/Event.h"
#include "base/object/Global.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

struct INamed
{
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// The two bases are separate parts of the object, so converting a Ref or Handle between Listener
// and INamed may have to adjust the pointer.
struct Listener : INamed, Object
{
    std::string Name() const override { return "listener"; }
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Ownership, HandlesGoStaleAndStayStaleWhenTheirSlotIsReused)
{
    Ref<Listener> first = New<Listener>();
    const Handle<Listener> handle = first;
    Ref<INamed> secondOwner = first;
    first.Reset();
    EXPECT_EQ(Handle<INamed>(handle)->Name(), "listener");

    secondOwner.Reset();
    const Ref<Listener> successor = New<Listener>();
    // The successor takes over the freed slot, so the slot alone cannot tell the two apart. The
    // old handle must still stay empty and differ from the new one.
    EXPECT_EQ(Handle(successor).Id().slot, handle.Id().slot);
    EXPECT_FALSE(handle);
    EXPECT_NE(handle, Handle(successor));
    EXPECT_THROW(handle->Add(1), NullError);
    EXPECT_THROW(first->Add(1), NullError);
}

TEST(Ownership, AnObjectOnTheStackSurvivesARefAndEndsItsHandles)
{
    Handle<Listener> handle;
    {
        Listener listener;
        // The temporary Ref ends with this statement and must not delete an object that lives on
        // the stack.
        handle = Ref(&listener);
        EXPECT_EQ(handle, &listener);
    }
    EXPECT_FALSE(handle);
}

TEST(Delegate, ComparesByReceiverAndMethodAndSkipsTheDead)
{
    using Callback = Delegate<void(int)>;
    Listener other;
    Ref<Listener> listener = New<Listener>();
    const Callback add(listener.Get(), &Listener::Add);
    EXPECT_EQ(add, Callback(listener.Get(), &Listener::Add));
    EXPECT_NE(add, Callback(listener.Get(), &Listener::Subtract));
    EXPECT_NE(add, Callback(&other, &Listener::Add));

    const Delegate<int()> lambda(listener.Get(), [] { return 7; });
    EXPECT_EQ(lambda(), 7);
    listener.Reset();
    EXPECT_FALSE(add);
    // With its receiver gone the lambda is not run, and the call returns the default value 0
    // instead of 7.
    EXPECT_EQ(lambda(), 0);
}

TEST(Delegate, KeepsReceiverAndClosureThroughACallThatReleasesBoth)
{
    Ref<Listener> listener = New<Listener>();
    const Handle<Listener> handle = listener;
    Action action;
    // The closure drops both the last Ref to its receiver and the delegate that stores it, then
    // still uses them. The text is long enough to need the heap in common libraries, so an early
    // release would show up as a use of freed memory.
    action = {listener.Get(), [&, text = std::string(100, 'x')] {
                  listener.Reset();
                  action = nullptr;
                  EXPECT_TRUE(handle);
                  EXPECT_EQ(text.back(), 'x');
              }};
    action();
    EXPECT_FALSE(handle);
}

TEST(Event, CallsASnapshotEvenWhenAListenerChangesOrDestroysIt)
{
    Listener listener;
    auto event = std::make_unique<Event<int>>();
    event->Add({&listener, [&](int) {
                    // Removing takes away one of the two equal listeners, and the new one brings
                    // the count back to 3. The raise under way still calls both old ones: 5 + 5 =
                    // 10.
                    event->Remove({&listener, &Listener::Add});
                    event->Add({&listener, &Listener::Subtract});
                    EXPECT_EQ(event->ListenerCount(), 3);
                    event.reset();
                }});
    event->Add({&listener, &Listener::Add});
    event->Add({&listener, &Listener::Add});
    event->Raise(5);
    EXPECT_EQ(listener.total, 10);
}

TEST(Global, IsCreatedOnFirstUseAndAnewAfterAReset)
{
    Global<Listener>().total = 3;
    EXPECT_EQ(FindGlobal<Listener>()->total, 3);
    EXPECT_THROW(Global<INamed>(), InvalidOperationError);
    SetGlobal<INamed>(std::make_unique<Listener>());
    EXPECT_EQ(Global<INamed>().Name(), "listener");

    ResetGlobals();
    EXPECT_EQ(FindGlobal<INamed>(), nullptr);
    EXPECT_EQ(Global<Listener>().total, 0);
    // Leaves no globals behind for the tests that follow.
    ResetGlobals();
}

} // namespace
} // namespace Base
