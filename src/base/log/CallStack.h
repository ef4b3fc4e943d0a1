#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Base {

/// The calling thread's stack, a frame to a line and the innermost first, in the form that addr2line resolves.
std::string CurrentCallStack();

} // namespace Base
