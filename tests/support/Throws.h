#pragma once

#include "base/object/FunctionRef.h"

#include <exception>
#include <string>

namespace Testing {

/// The message of what the call throws, or "nothing thrown".
inline std::string ThrownMessage(Base::FunctionRef<void()> call)
{
    try {
        call();
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return "nothing thrown";
}

} // namespace Testing
