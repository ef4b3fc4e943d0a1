#include "base/log/CallStack.h"

// Linked against the library that reads the build's debug information, which names inline and static functions too.
#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Base {
namespace {

/// Deeper frames say little more than where the thread began.
constexpr size_t MAX_FRAMES = 64;

using Destroy = void (*)(void*);

/// An exception thrown and not yet destroyed, by the address of the object thrown, which a handler catches by
/// reference. The frames are shared so that a look-up copies them without allocating under the lock.
struct ThrownStack
{
    const void* exception = nullptr;
    Destroy destroy = nullptr;
    std::shared_ptr<const StackFrames> frames;
};

/// Every exception that is alive, whichever thread holds it now. An entry leaves with its exception, so that a later
/// one thrown or made at the same address never takes its stack. Nothing is allocated while the mutex is held, as an
/// allocation that fails throws, and a throw takes the mutex.
struct ThrownStacks
{
    std::mutex mutex;
    std::list<ThrownStack> alive;
};

/// Not a Global: every throw comes here, also before the runtime is made and after it is gone.
ThrownStacks& Thrown()
{
    static auto* stacks = new ThrownStacks();
    return *stacks;
}

} // namespace

StackFrames CaptureCallStack(int skipped)
{
    // One more for this function itself.
    const boost::stacktrace::stacktrace stack(static_cast<size_t>(skipped) + 1, MAX_FRAMES);
    StackFrames frames;
    frames.reserve(stack.size());
    for (const boost::stacktrace::frame& frame : stack) {
        frames.push_back(const_cast<void*>(frame.address()));
    }
    return frames;
}

std::string DescribeCallStack(const StackFrames& frames)
{
    std::string text;
    for (const void* address : frames) {
        const boost::stacktrace::frame frame(address);
        std::string name = frame.name();
        if (name.empty()) {
            name = fmt::format("{}", address);
        }
        const std::string file = frame.source_file();
        text +=
            file.empty() ? fmt::format("{}\n", name) : fmt::format("{} at {}:{}\n", name, file, frame.source_line());
    }
    return text;
}

std::string CurrentCallStack()
{
    return DescribeCallStack(CaptureCallStack(1));
}

StackFrames StackOfThrown(const std::exception& exception)
{
    ThrownStacks& stacks = Thrown();
    std::shared_ptr<const StackFrames> frames;
    {
        const std::scoped_lock lock(stacks.mutex);
        const auto entry = std::ranges::find(stacks.alive, &exception, &ThrownStack::exception);
        if (entry != stacks.alive.end()) {
            frames = entry->frames;
        }
    }
    return frames ? *frames : StackFrames();
}

} // namespace Base

#if !__has_feature(address_sanitizer)
namespace Base {
namespace {

/// Given to the C++ library in place of the exception's own destructor, which it calls once the last handler or
/// exception_ptr lets the exception go, on whatever thread that is.
void ForgetAndDestroy(void* thrown)
{
    ThrownStacks& stacks = Thrown();
    std::list<ThrownStack> leaving;
    {
        const std::scoped_lock lock(stacks.mutex);
        const auto entry = std::ranges::find(stacks.alive, thrown, &ThrownStack::exception);
        if (entry != stacks.alive.end()) {
            leaving.splice(leaving.end(), stacks.alive, entry);
        }
    }
    // Each throw has its entry, so one is always there; the destructor runs outside the lock, as it may throw and
    // catch in turn.
    if (!leaving.empty() && leaving.front().destroy) {
        leaving.front().destroy(thrown);
    }
}

} // namespace
} // namespace Base

// Every throw of the program passes here, as the program's own definition comes before the C++ library's, and goes on
// to the library's once its stack is kept. The exception's destructor is kept with the stack, and the library is given
// one that forgets the stack first.
extern "C" [[noreturn]] void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*))
{
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto libraryThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    std::list<Base::ThrownStack> arriving;
    arriving.push_back({
        .exception = thrown,
        .destroy = destroy,
        .frames = std::make_shared<const Base::StackFrames>(Base::CaptureCallStack(1)),
    });
    Base::ThrownStacks& stacks = Base::Thrown();
    {
        const std::scoped_lock lock(stacks.mutex);
        stacks.alive.splice(stacks.alive.end(), arriving);
    }
    libraryThrow(thrown, type, Base::ForgetAndDestroy);
    __builtin_unreachable();
}
#endif
