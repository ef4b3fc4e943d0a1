#pragma once

#include "base/Namespaces.h"

#include <utility>

namespace Base {

/// Runs a lambda when its scope is left, by return or by exception.
template <class F>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(F action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    F _action;
};

} // namespace Base
