#pragma once

#include "base/tasks/Waits.h"
#include "framework/game/Game.h"

namespace Vantor {

/// Waits until the manager is ready and has the bundle. It does not ask for it.
inline auto WaitForBundle(const std::string& bundleName)
{
    const auto isLoaded = [bundleName] {
        const IBundles& bundles = *Game::Instance().bundles;
        return bundles.IsReady() && bundles.Has(bundleName);
    };
    return WaitUntil(isLoaded, "the bundle " + bundleName);
}

} // namespace Vantor
