#pragma once

#include "base/Namespaces.h"

#include <exception>
#include <string_view>

namespace Engine {

/// Where a live game's log goes, given with SetGlobal before any thread starts. Any thread may call it.
class CrashReporter
{
public:
    virtual ~CrashReporter() = default;

    /// Off until the player has consented.
    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(std::string_view userId) = 0;

    virtual void Log(std::string_view line) = 0;

    /// Records a failure that the game has survived.
    virtual void RecordException(const std::exception& exception) = 0;
};

} // namespace Engine
