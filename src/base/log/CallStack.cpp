#include "base/log/CallStack.h"

#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace Base {

std::string CurrentCallStack()
{
    std::array<void*, 64> frames;
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);

    std::string stack;
    for (int index = 1; names && index < count; ++index) {
        stack.append(names[index]).push_back('\n');
    }
    return stack;
}

} // namespace Base
