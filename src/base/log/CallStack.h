#pragma once

#include "base/Namespaces.h"

#include <exception>
#include <string>
#include <vector>

namespace Base {

/// The return addresses of a thread's stack, the innermost first. Taking them is cheap; naming them is not, so an
/// error keeps them and a report names them.
using StackFrames = std::vector<void*>;

/// The calling thread's frames, less the `skipped` innermost ones besides this function's own.
StackFrames CaptureCallStack(int skipped = 0);

/// A frame to a line, the innermost first: the function, with its file and line where the build keeps them.
std::string DescribeCallStack(const StackFrames& frames);

/// The calling thread's stack, described.
std::string CurrentCallStack();

/// Where an exception was thrown: every throw keeps its frames for as long as the exception is alive, on whichever
/// thread it is caught. Empty for one that was never thrown, and in a build under the address sanitizer, which watches
/// the throws itself.
StackFrames StackOfThrown(const std::exception& exception);

} // namespace Base
