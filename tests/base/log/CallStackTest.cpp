/*
 * Checks that a caught exception can be traced back to the place that threw it. StackWhereCaught
 * runs a throwing callable, catches the exception and turns its recorded stack into text, in which
 * the tests look for function names. They cover reused exception addresses, exceptions carried
 * between threads, and the destruction of thrown objects.
 */
#include "base/log/CallStack.h"

#include "base/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace Base {
namespace {

using testing::HasSubstr;
using testing::Not;

// Without inlining the function keeps a frame of its own, so its name can appear in the stack
// text.
[[gnu::noinline]] void ThrowsFirst()
{
    throw IndexError("first");
}

[[gnu::noinline]] void ThrowsSecond()
{
    throw IndexError("second");
}

/// The stack of the exception that `throws` throws, as its handler would report it.
template <typename Throws>
std::string StackWhereCaught(Throws throws)
{
    // Catching by reference matters: a copy would lie at another address than the thrown object.
    // The stack is read while the handler still keeps the exception alive. A callable that throws
    // nothing gives empty text.
    try {
        throws();
    } catch (const std::exception& exception) {
        return DescribeCallStack(StackOfThrown(exception));
    }
    return {};
}

class CallStackTest : public testing::Test
{
protected:
    void SetUp() override
    {
#if __has_feature(address_sanitizer)
        GTEST_SKIP() << "Under the address sanitizer, which watches the throws itself, no throw keeps its stack";
#endif
    }
};

TEST_F(CallStackTest, AnExceptionHasTheStackOfItsOwnThrowAndNoEarlierOnesAtTheSameAddress)
{
    // The first is destroyed before the second is thrown, so the second usually takes its place.
    EXPECT_THAT(StackWhereCaught(ThrowsFirst), HasSubstr("ThrowsFirst"));
    const std::string second = StackWhereCaught(ThrowsSecond);
    EXPECT_THAT(second, HasSubstr("ThrowsSecond"));
    EXPECT_THAT(second, Not(HasSubstr("ThrowsFirst")));

    EXPECT_THAT(StackWhereCaught(ThrowsFirst), HasSubstr("ThrowsFirst"));
    // An exception made this way need not come from a throw in the test, so a stack left over from
    // ThrowsFirst must not be taken for its own.
    const std::string made =
        StackWhereCaught([] { std::rethrow_exception(std::make_exception_ptr(IndexError("made"))); });
    EXPECT_THAT(made, Not(HasSubstr("ThrowsFirst")));
    EXPECT_TRUE(StackOfThrown(IndexError("never thrown")).empty());
}

TEST_F(CallStackTest, AnExceptionCaughtOnAnotherThreadKeepsTheStackOfItsThrow)
{
    std::exception_ptr carried;
    // The join comes before carried is read, so the two threads do not race for it. The exchange
    // then empties carried, leaving the rethrown exception to end with its handler.
    std::thread([&carried] {
        try {
            ThrowsFirst();
        } catch (...) {
            carried = std::current_exception();
        }
    }).join();
    EXPECT_THAT(StackWhereCaught([&carried] { std::rethrow_exception(std::exchange(carried, nullptr)); }),
                HasSubstr("ThrowsFirst"));
}

TEST_F(CallStackTest, AThrownExceptionIsStillDestroyedOnce)
{
    // Copies share the same counter, so a copy that is destroyed would count as well. The total of
    // 1 thus stands for a single object, destroyed after the handler has ended.
    struct Counted : std::runtime_error
    {
        explicit Counted(int& destroyed) : std::runtime_error("counted"), destroyed(destroyed) {}
        Counted(const Counted&) = default;
        ~Counted() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    try {
        throw Counted(destroyed);
    } catch (const Counted&) {
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);

    // A thrown value without a destructor of its own.
    EXPECT_THROW(throw 7, int);
}

} // namespace
} // namespace Base
