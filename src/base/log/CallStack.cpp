#include "base/log/CallStack.h"

// Linked against the library that reads the build's debug information, which names inline and static functions too.
#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <typeinfo>

namespace Base {
namespace {

/// Deeper frames say little more than where the thread began.
constexpr size_t MAX_FRAMES = 64;

/// An exception that the thread threw, by the address of the object thrown, which a handler catches by reference.
struct ThrownStack
{
    const void* exception = nullptr;
    StackFrames frames;
};

/// The last throws of the thread, the oldest overwritten first: enough for an exception thrown while another is being
/// handled. Each thread keeps its own, as each throws its own.
struct ThrownStacks
{
    static constexpr size_t COUNT = 8;
    std::array<ThrownStack, COUNT> entries;
    size_t next = 0;
};
thread_local ThrownStacks thrownStacks;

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
    for (const ThrownStack& thrown : thrownStacks.entries) {
        if (thrown.exception == &exception) {
            return thrown.frames;
        }
    }
    return {};
}

} // namespace Base

#if !__has_feature(address_sanitizer)
// Every throw of the program passes here, as the program's own definition comes before the C++ library's, and goes on
// to the library's once its stack is kept.
extern "C" [[noreturn]] void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*))
{
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto libraryThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    Base::ThrownStacks& stacks = Base::thrownStacks;
    Base::ThrownStack& entry = stacks.entries[stacks.next];
    stacks.next = (stacks.next + 1) % Base::ThrownStacks::COUNT;
    entry.exception = thrown;
    entry.frames = Base::CaptureCallStack(1);
    libraryThrow(thrown, type, destroy);
    __builtin_unreachable();
}
#endif
